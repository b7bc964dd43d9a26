// Tests of the outputs' edit actions and dialogs: the test host behaves as the host does around
// an action (its cancel after every action, the end or error of every transfer) and the desktop
// plays the user in the dialogs.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/host_behaviour.h"
#include "outputs_fixture.h"
#include "platform/afx.h"
#include "platform/ui.h"

namespace outputs_test {

using platform::Ui;
using Words = std::vector<std::uint16_t>;

class EditTest : public OutputsTest {
 protected:
  // The machine's configuration runs; the log and the boxes start empty. Once per test: the
  // host's behaviour is installed with it, a write of a command variable followed by its notice
  // (VALSETCMD) once the export has returned or inside the write.
  void Start(const OutputsSetup& setup, host::HostTimings timings = {},
             host::TestHost::Timing notices = host::TestHost::Timing::After) {
    Load(setup);
    Behave(timings, notices);
    Run();
    host.ClearLog();
    desktop.ClearBoxes();
  }
  // The host's behaviour alone, for a test that runs the configuration itself.
  void Behave(host::HostTimings timings = {}, host::TestHost::Timing notices = host::TestHost::Timing::After) {
    if (behaviour) throw std::logic_error("the host's behaviour is installed once per test");
    behaviour.emplace(host, kestun, machine, timings);
    WatchCommandVariables(host, machine, kCommandTable, host::NotifyPlugin(kestun), notices);
  }

  // The host begins the action, whose target it knows.
  std::string Begin(const std::string& beginExport, const std::string& action, const std::string& target) {
    Set().actionTargets[action] = target;
    behaviour->Begin(beginExport, action);
    return action;
  }
  std::string BeginSetting(const std::string& target, const std::string& action = "SETCMD_1") {
    return Begin("DEBSETCMD", action, target);
  }
  // A rev-counter action names its command's variable after its first "_".
  std::string BeginRevCounter(const std::string& variable, const std::string& prefix = "CTOCMD") {
    const std::string action = prefix + "_" + variable;
    behaviour->Begin("CTOSETCMD", action);
    return action;
  }
  std::string BeginNormalise(const std::string& target, const std::string& action = "NORCMD_1") {
    return Begin("NORSETCMD", action, target);
  }
  void Call(const std::string& exportName, const std::string& argument) { behaviour->Call(exportName, argument); }

  // The records written to a variable, in order.
  std::vector<Words> Writes(const std::string& variable) const {
    std::vector<Words> words;
    for (const auto& r : Sent(WriteData, variable)) words.push_back(r.SentWords());
    return words;
  }
  // Every item sent to the machine, in order.
  std::vector<std::string> Sends() const {
    std::vector<std::string> names;
    for (const auto& r : host.Requests(SendData)) names.push_back(r.name);
    return names;
  }

  std::optional<host::HostBehaviour> behaviour;
};

// A record with its scale inputs set to none (low word 0, high word 0xFFFF).
inline Words Unset(Words record) {
  for (std::size_t w = 8; w <= 14; w += 2) record[w + 1] = 0xFFFF;
  return record;
}

}  // namespace outputs_test
