// The test host driven by fuzz input, for the fuzz targets (fuzz/): the input chooses the host's
// replies request by request, and the block ledger judges each input together with the sanitizers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "host/desktop.h"
#include "host/plugin.h"
#include "host/test_host.h"

namespace host::fuzz {

// The input as a stream of choices; past its end every choice is 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte();
  std::uint16_t Word();
  std::int32_t Int();
  // Up to count bytes: fewer when the input ends.
  std::vector<std::uint8_t> Bytes(std::size_t count);
  bool Ended() const { return position_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// Before each request is answered, the next byte of the input chooses: the data set's answer
// (every byte below 0x80, and the end of the input), a failure with a result of the input, a
// reply of a wrong form, a reply made of input bytes (for the requests that get one), or a
// change first of the item asked (a word or element, its length, its text, its value, an
// attribute), of a user value or of the machine, which later requests see as well. A word table
// the plug-in writes whose word 0 is not its byte size ends the program as a finding.
class FuzzedReplies {
 public:
  FuzzedReplies(TestHost& host, Input& input);
  ~FuzzedReplies();
  FuzzedReplies(const FuzzedReplies&) = delete;
  FuzzedReplies& operator=(const FuzzedReplies&) = delete;

 private:
  void Choose(const Request& request);
  void CheckWrittenTable(const Item& item, const Request& write);
  void ReplyWithInput(const Request& request);
  void ChangeData(Item& item);
  template <class Element, class Value>
  void ChangeElement(std::vector<Element>& elements, Value value);
  void ChangeLength(Item& item);
  void ChangeAttribute(Item& item);
  void ChangeMachine(Machine& machine);

  TestHost& host_;
  Input& input_;
};

// The plug-in beside the program, loaded at the first call and never unloaded: libFuzzer keeps
// the coverage of a library loaded once. Its machine contexts therefore outlive an input.
Plugin& LoadedPlugin(const std::string& stem);

// A machine number for the next input, so that an input meets a new machine context as long as
// there are numbers left: the older machines (below 8) and the others each in turn.
std::int32_t NextMachine(bool older);

// An export a fuzz target may call, with the argument the host gives it.
struct Call {
  const char* exportName;
  std::string argument;
};

// The builder's data sets, then those of the example files in the examples folder.
std::vector<DataSet> WithExamples(std::vector<DataSet> sets, const std::string& folder,
                                  std::initializer_list<const char*> examples);

// What every input of a plug-in's fuzz target shares, made once before the first input (from
// LLVMFuzzerInitialize): the plug-in, loaded, and the data sets an input chooses among.
struct Target {
  Target(const std::string& stem, std::vector<DataSet> dataSets);

  Plugin& plugin;
  const std::vector<DataSet> sets;
};

// One input: a fresh test host and desktop (message boxes get their default button, modal
// dialogs are cancelled), whose replies the input chooses once the data sets are in place
// (FuzzReplies), and the block ledger checked at the end: a problem or a block the plug-in still
// owes ends the program, with the input as the finding.
class Session {
 public:
  Session(const std::uint8_t* data, std::size_t size);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The machine of the data set that the next byte chooses among sets, under the number
  // NextMachine gives it (an older machine when the set's own number is one), added to the host:
  // its number.
  std::int32_t AddMachine(const std::vector<DataSet>& sets);
  // From now on the input chooses the replies.
  void FuzzReplies();
  // Calls the export (machine, argument), then what the host does once it has returned.
  void Call(Plugin& plugin, const std::string& exportName, std::int32_t machine, const std::string& argument);
  // Up to most exports, each chosen among calls by the next byte of the input, until it ends.
  void CallChosen(Plugin& plugin, std::int32_t machine, const std::vector<fuzz::Call>& calls, int most);
  // The host may call the plug-in's exports while one of its message boxes is shown or one of
  // its dialogs waits: each of the first `most` boxes and waits brings the export that the next
  // byte chooses among calls, or none. A box then gets its default button; a dialog waits again,
  // and is cancelled once no step is left.
  void CallWhileWaiting(Plugin& plugin, std::int32_t machine, const std::vector<fuzz::Call>& calls, int most);

  Input input;
  TestHost host;
  Desktop desktop;

 private:
  std::unique_ptr<FuzzedReplies> replies_;
};

}  // namespace host::fuzz
