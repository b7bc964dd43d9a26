// Tests of the gearbox actions and dialogs: the test host behaves as the host does around an
// action (its cancel after every action, the end or error of every transfer, ticks and live
// values) and the desktop plays the user in the dialogs.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gearbox_fixture.h"
#include "host/host_behaviour.h"
#include "platform/afx.h"
#include "platform/ui.h"

namespace gearbox_test {

using platform::Ui;
using Words = std::vector<std::uint16_t>;

// The sheet's tab control, whose tabs switch the pages.
constexpr int kSheetTabs = 0x3020;

class SetupTest : public GearboxTest {
 protected:
  // The machine's configuration runs; the log and the boxes start empty. Once per test: the
  // host's behaviour is installed with it.
  void Start(const GearboxSetup& setup = {}, host::HostTimings timings = {}) {
    if (behaviour) throw std::logic_error("Start runs once per test");
    Load(setup);
    behaviour.emplace(host, dralen, machine, timings);
    Run();
    host.ClearLog();
    desktop.ClearBoxes();
  }

  void Begin(const std::string& beginExport, const std::string& action) { behaviour->Begin(beginExport, action); }
  void BeginSetting(const std::string& action = "SETGEA_1") { Begin("DEBSETGEA", action); }
  void BeginScaleInputs(const std::string& action) { Begin("DEBECHGEA", action); }

  // The gearbox maps written to the host, in order.
  std::vector<Words> MapWrites() const {
    std::vector<Words> maps;
    for (const auto& r : Sent(WriteData, kGearboxMap)) maps.push_back(r.SentWords());
    return maps;
  }
  std::size_t MapSends() const { return Sent(SendData, kGearboxMap).size(); }

  std::optional<host::HostBehaviour> behaviour;
};

}  // namespace gearbox_test
