// Tests of the inputs actions and dialogs: the test host behaves as the host does around an
// action (its cancel after every action, the end or error of every transfer, the notices of the
// inputs' tables) and the desktop plays the user in the dialogs.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "action_resource.h"
#include "host/host_behaviour.h"
#include "inputs_fixture.h"
#include "platform/afx.h"
#include "platform/codepage.h"
#include "platform/ui.h"

namespace inputs_test {

using platform::Ui;

// The words of an ECU record.
namespace word {
constexpr int kChannel = 2, kFlags = 3, kInputLow = 4, kInputHigh = 5, kReplacementLow = 6, kReplacementHigh = 7,
              kActivationLow = 8, kActivationHigh = 9, kBlackOut = 10, kShortCircuit = 11;
}  // namespace word
using Words = std::vector<std::uint16_t>;

// The setup with its ECU records as the inputs dialog leaves them: without a replacement the
// replacement, the activation and the limits in their cleared forms.
inline InputsSetup Normalised(InputsSetup setup) {
  for (MeasurementSpec& m : setup.measurements) {
    if (m.flags & 0x1) continue;
    m.replacement.clear();
    m.fixedValue = 0xFFFF;
    m.activation.clear();
    m.blackOut = 0;
    m.shortCircuit = 0xFFFF;
  }
  return setup;
}

class ActionTest : public InputsTest {
 protected:
  // The machine's configuration runs; the log and the boxes start empty. Once per test: the
  // host's behaviour is installed with it.
  void Start(const InputsSetup& setup = EveryChannelKind(), host::HostTimings timings = {},
             InputsTimings notices = {}) {
    if (behaviour) throw std::logic_error("Start runs once per test");
    Load(setup, notices);
    behaviour.emplace(host, plovar, machine, timings);
    Run();
    host.ClearLog();
    desktop.ClearBoxes();
  }

  void Begin(const std::string& beginExport, const std::string& action) { behaviour->Begin(beginExport, action); }
  void BeginSetting(const std::string& action = "SETSEN_1") { Begin("DEBSETSEN", action); }
  // The conversion or average map action on the map of that measurement, as the host names it.
  std::string BeginScale(const std::string& beginExport, const std::string& map) {
    const std::string action = beginExport.substr(3) + "_" + std::to_string(++actions_);
    Set().actionTargets[action] = map;
    Begin(beginExport, action);
    return action;
  }

  // A step of the user in the dialog open then; a step of the host while a dialog is open.
  void Step(std::function<void(Ui)> step) { desktop.AddUserStep(std::move(step)); }
  void HostStep(std::function<void()> step) { desktop.AddHostStep(std::move(step)); }

  std::vector<std::string> Ended() const {
    std::vector<std::string> names;
    for (const auto& r : host.Requests(EndAction)) names.push_back(r.name);
    return names;
  }
  // The writes of an item, in order.
  std::vector<Words> Writes(const std::string& item) const {
    std::vector<Words> writes;
    for (const auto& r : Sent(WriteData, item)) writes.push_back(r.SentWords());
    return writes;
  }
  std::size_t Sends(const std::string& item) const { return Sent(SendData, item).size(); }
  // The measurement's record (12 words) in a written ECU inputs table of n measurements.
  static Words Record(const Words& table, std::size_t n, std::size_t i) {
    const auto at = static_cast<std::ptrdiff_t>(4 * n + 2 + 12 * i);
    return Words(table.begin() + at, table.begin() + at + 12);
  }

  std::optional<host::HostBehaviour> behaviour;

 private:
  int actions_ = 0;
};

inline std::string Narrow(const CString& text) { return platform::WideToAnsi(text.GetString()); }
inline std::vector<std::string> Texts(const std::vector<CString>& entries) {
  std::vector<std::string> texts;
  for (const CString& entry : entries) texts.push_back(Narrow(entry));
  return texts;
}

inline void PressOk(Ui dialog) { dialog.Item(IDOK).Click(); }
inline void PressCancel(Ui dialog) { dialog.Item(IDCANCEL).Click(); }

}  // namespace inputs_test
