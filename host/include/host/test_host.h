// The test host: it serves ACTIONDLL from data sets (one per machine), logs every request, fails
// requests on demand and behaves like the real host around the plug-ins through hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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
  void ClearHooks() { hooks_.clear(); }
  // Runs the hooks deferred until now; the caller runs it once an export has returned.
  void RunDeferred();
  // Runs before each request is answered (nullptr: none): it may change the data sets or add an
  // injection that this request then meets. A fuzzed host chooses its replies so.
  void BeforeAnswering(Hook hook) { beforeAnswering_ = std::move(hook); }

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

  std::map<std::int32_t, DataSet> machines_;
  std::int32_t firstMachine_;
  std::vector<Request> log_;
  std::vector<Injection> injections_;
  std::vector<HookEntry> hooks_;
  std::size_t nextHook_ = 1;
  std::vector<std::pair<Hook, Request>> deferred_;
  Hook beforeAnswering_;
  TestHost* previous_;
};

}  // namespace host
