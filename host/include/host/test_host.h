// The test host: it serves ACTIONDLL from data sets (one per machine), logs every request, fails
// requests on demand and behaves like the real host around the plug-ins through hooks.
//
// Watched items. The real host tells a plug-in of every write of an item the plug-in watches by
// calling the plug-in's notice export with the item's name, once per write, whoever wrote it. A
// plug-in relies on that count: before its own write it sets an echo mark, and the next notice
// only clears the mark. So the test host keeps one registry of watches, keyed by plug-in,
// machine, item and notice export, and a second registration of the same watch changes nothing
// (it keeps the first one's timing and delivery): however many configurations of a data set name
// an item, a write of it brings exactly one notice per watching plug-in and export.
// Each plug-in's host behaviour (host/gearbox_host.h and those of the other plug-ins beside it)
// registers its items here with Watch; host/configuration_watches.h calls the behaviour of each
// configuration a data set runs:
//
//   host.Watch({"Dralen", machine, "MAP_DOWNSHIFT_SPEED", "MAPSETGEA"}, TestHost::Timing::After,
//              notify);
//
// The guard. A host call chain must not run away silently: a notice delivered for a write made
// inside a notice is one deeper than that notice (inside the write or after it), and a notice
// deeper than Limits::noticeDepth is not delivered; a host that has answered more than
// Limits::requests requests answers on but no longer logs them. Either stops the host: it
// delivers no notice and runs no hook any more, so the plug-ins' calls end, and Stopped() says
// why, naming the item and the export. vekhost then ends with that message and a failing status.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/dataset.h"
#include "runtime/host_action.h"

namespace host {

struct Request {
  std::int32_t machine = 0;
  std::int32_t code = 0;
  std::string name;
  std::int32_t sentSize = 0;
  std::vector<std::uint8_t> sent;  // the bytes sent (4 for an int)
  std::int32_t result = 0;
  std::int32_t replySize = 0;
  std::vector<std::uint8_t> reply;  // the bytes answered, empty when none

  std::int32_t SentInt(std::size_t index = 0) const;
  std::string SentText() const;
  std::vector<std::uint16_t> SentWords() const;
  std::vector<std::string> SentList() const;
  std::int32_t ReplyInt() const;
  std::string ReplyText() const;
};

// Calls an export of a plug-in as the host does: the export, the machine and the argument.
using Notify = std::function<void(const std::string& exportName, std::int32_t machine, const std::string& argument)>;

// An item a plug-in watches on a machine, and the export that tells the plug-in of its writes.
struct WatchedItem {
  std::string plugin;  // the watching plug-in's file name without extension, for example "Dralen"
  std::int32_t machine = 0;
  std::string item;
  std::string noticeExport;  // called with the machine and the item's name
  // The request that writes the watched part of the item: its data (WriteData), its titles
  // (SetDataTitles), its help texts (SetDataHelp) or its state (SetDataState).
  std::int32_t write = WriteData;

  auto operator<=>(const WatchedItem&) const = default;
};

// The wrong forms a reply can take.
enum class WrongForm {
  NoData,              // size -1 and no data
  IntOfSize4,          // an int sent with size 4 instead of -1
  EmptyText,           // size 0
  TextWithoutNul,      // last byte not NUL (texts and lists)
  PairOfSize4,         // a pair of 4 bytes
  WordTableOdd,        // 7 bytes
  WordTableWrongSize,  // word 0 differs from the size
  IntTableNotMultiple, // 6 bytes
  IntTableWrongSize,   // element 0 differs from the size
};

const char* HostActionName(std::int32_t code);
RequestKind KindOfRequest(std::int32_t code);

class TestHost {
 public:
  // The new host answers ACTIONDLL until it is destroyed.
  explicit TestHost(DataSet dataSet = {});
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;
  static TestHost* Current();

  // The data set of a machine; without a number, the first machine's (the host's own).
  DataSet& Set(std::optional<std::int32_t> machine = std::nullopt);
  void AddMachine(DataSet dataSet);

  const std::vector<Request>& Log() const { return log_; }
  std::vector<Request> Requests(std::int32_t code, std::optional<std::string> name = std::nullopt) const;
  void ClearLog() { log_.clear(); }

  // Failure injection by request code and, when given, name; times < 0: every time.
  void Fail(std::int32_t code, std::int32_t result, std::optional<std::string> name = std::nullopt, int times = -1);
  void FailWithForm(std::int32_t code, WrongForm form, std::optional<std::string> name = std::nullopt, int times = -1);
  // Answers with this reply and result. With a failing result only EndAction and the in/out
  // requests receive the reply (which the plug-in frees whatever the result).
  void Reply(std::int32_t code, std::int32_t result, std::vector<std::uint8_t> bytes, std::int32_t size,
             std::optional<std::string> name = std::nullopt, int times = -1);
  void ClearFailures() { injections_.clear(); }

  // Host behaviour: after a request of that code (and name, when given) has been answered, the
  // hook runs inside the request (Inside) or once the export has returned (After, see RunDeferred).
  enum class Timing { Inside, After };
  using Hook = std::function<void(const Request&)>;
  // Returns the hook's number, by which Off removes it.
  std::size_t On(std::int32_t code, std::optional<std::string> name, Hook hook, Timing timing = Timing::Inside);
  void Off(std::size_t hook);
  void ClearHooks();
  // Runs the hooks deferred until now; the caller runs it once an export has returned.
  void RunDeferred();
  // Runs before each request is answered (nullptr: none): it may change the data sets or add an
  // injection that this request then meets. A fuzzed host chooses its replies so.
  void BeforeAnswering(Hook hook) { beforeAnswering_ = std::move(hook); }

  // Watches the item (see the top of this file): after each write of it on the watch's machine
  // by the watch's request, the notice comes inside the write or once the export has returned.
  // Returns false, and changes nothing, when the same watch is registered already. ClearHooks
  // removes the watches too.
  bool Watch(const WatchedItem& watch, Timing timing, Notify notify);

  // The guard's bounds (see the top of this file).
  struct Limits {
    int noticeDepth = 8;
    std::size_t requests = 200000;
  };
  void SetLimits(Limits limits) { limits_ = limits; }
  // Why the host stopped; empty while it runs.
  const std::optional<std::string>& Stopped() const { return stopped_; }
  // Throws std::runtime_error with the reason when the host has stopped.
  void ThrowIfStopped() const;

  // While it lives, the host is calling that export: the guard's message names it.
  class Calling {
   public:
    Calling(TestHost& host, const std::string& exportName, const std::string& argument);
    ~Calling();
    Calling(const Calling&) = delete;
    Calling& operator=(const Calling&) = delete;

   private:
    TestHost& host_;
  };

  std::int32_t Handle(std::int32_t machine, std::int32_t code, const char* name, ActionBlock* io);

 private:
  struct Answer;
  struct Injection {
    std::int32_t code;
    std::optional<std::string> name;
    std::int32_t result;
    std::optional<WrongForm> form;
    std::optional<std::pair<std::vector<std::uint8_t>, std::int32_t>> reply;
    int remaining;
  };
  struct HookEntry {
    std::size_t number;
    std::int32_t code;
    std::optional<std::string> name;
    Hook hook;
    Timing timing;
  };

  Answer Dispatch(DataSet* set, DataSet& hostSet, const Request& request);
  std::optional<Answer> Injected(const Request& request);
  void RunHooks(const Request& request);
  void Deliver(const WatchedItem& watch, const Notify& notify, int depth);
  void Stop(std::string why);

  std::map<std::int32_t, DataSet> machines_;
  std::int32_t firstMachine_;
  std::vector<Request> log_;
  std::vector<Injection> injections_;
  std::vector<HookEntry> hooks_;
  std::size_t nextHook_ = 1;
  std::vector<std::function<void()>> deferred_;
  Hook beforeAnswering_;
  std::set<WatchedItem> watches_;
  Limits limits_;
  std::size_t answered_ = 0;
  int noticeDepth_ = 0;  // of the notice being delivered, 0 when none
  std::vector<std::string> calling_;  // the exports the host is calling, innermost last
  std::optional<std::string> stopped_;
  TestHost* previous_;
};

}  // namespace host
