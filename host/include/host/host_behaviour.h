// What the real host does around a plug-in's actions, for tests and vekhost. It calls every
// export as the host does and then runs the hooks it deferred; after every action it calls the
// action's cancel export; it answers every send to the machine made during an action with the
// transfer's end or error export; its tick comes with a host time that advances; and it tells the
// plug-in when a live value changes.
//
// The exports of an action follow the plug-ins' naming: DEBxxx begins it, RSTxxx is the host's
// cancel, FEMxxx ends a transfer and ERRxxx reports a transfer error.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/plugin.h"
#include "host/test_host.h"

namespace host {

// When the host reacts to an action's EndAction and to a send: inside that request, or once the
// export that made it has returned.
struct HostTimings {
  TestHost::Timing cancel = TestHost::Timing::After;
  TestHost::Timing transfer = TestHost::Timing::After;
};

// The four ways the host's cancel and the end of a transfer may come, for tests that run an
// action each way, and the name of one in a test's name ("CancelInsideTransferAfter").
std::vector<HostTimings> EveryHostTiming();
std::string HostTimingsName(const HostTimings& timings);

class HostBehaviour {
 public:
  HostBehaviour(TestHost& host, std::vector<Plugin*> plugins, std::int32_t machine, HostTimings timings);
  HostBehaviour(TestHost& host, Plugin& plugin, std::int32_t machine, HostTimings timings = HostTimings());
  ~HostBehaviour();
  HostBehaviour(const HostBehaviour&) = delete;
  HostBehaviour& operator=(const HostBehaviour&) = delete;

  // Calls the export (machine, argument) of whichever plug-in has it, then runs the deferred hooks;
  // throws std::runtime_error when no plug-in has it.
  void Call(const std::string& exportName, const std::string& argument);
  // Begins the action of that name with its begin export; the host keeps it until it ends.
  void Begin(const std::string& beginExport, const std::string& action);
  // The host's tick: the host time advances, then the tick export gets the running action's name.
  void Tick(const std::string& tickExport, std::int32_t milliseconds);
  // A live value changes: the item's int value, then the export that notices it, with its name.
  void SetLive(const std::string& noticeExport, const std::string& variable, std::int32_t value);

  // Told of every export the host calls, before the call (vekhost prints them).
  using Observer = std::function<void(const std::string& exportName, const std::string& argument)>;
  void Observe(Observer observer) { observer_ = std::move(observer); }

  // The last action begun that has not ended; empty when none runs.
  std::string RunningAction() const;
  // The machine's data set.
  DataSet& Set() { return host_.Set(machine_); }

 private:
  struct Action {
    std::string name;
    std::string suffix;  // of the begin export, DEBSETGEA -> SETGEA
  };
  void OnEndAction(const Request& request);
  void OnSend(const Request& request);
  bool Has(const std::string& exportName) const;

  TestHost& host_;
  std::vector<Plugin*> plugins_;
  std::int32_t machine_;
  std::vector<Action> running_;
  std::vector<std::size_t> hooks_;
  Observer observer_;
};

}  // namespace host
