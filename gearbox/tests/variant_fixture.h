// Tests of the paddle-shift, speed-ratio and restricted set-up dialogs: the machines they are
// opened for, and what a person sees and does in them.
#pragma once

#include <string>
#include <vector>

#include "platform/wnd.h"
#include "setup_fixture.h"

namespace gearbox_test {

// The gear name codes.
constexpr std::uint16_t R = 0x7FFF, N = 0x8000, G1 = 0x8001, G2 = 0x8002, G3 = 0x8003;

// A paddle-shift gearbox: potentiometer position, analog lever switch, both paddle switches and
// valve commands, a compressor pressure input and the compressor command. Its map is one the
// dialog keeps as it is: reverse, neutral, 1st and 2nd with ratios 5000, 0, 6000, 4000, an
// analog switch, mid neutral off with its default values.
inline GearboxMap StablePaddleMap() {
  GearboxMap map = PaddleShiftMap();
  map.Set(16, 0x0002).Set(38, 8).Set(39, 450).Set(40, 5).Set(42, 8).Set(43, 450).Set(44, 5);
  return map;
}

inline GearboxSetup PaddleSetup() {
  GearboxSetup setup;
  setup.map = StablePaddleMap().Words();
  setup.roleTypes = {kPotentiometer, kAnalogInput, kOnOffInput,   kOnOffInput,
                     std::nullopt,   std::nullopt, kPotentiometer};
  setup.commands = {4106, 4107, 4108};
  return setup;
}

// A speed-ratio gearbox: position from the vehicle speed, whose input is active.
inline GearboxSetup RatioSetup() {
  GearboxSetup setup;
  setup.map = SpeedRatioMap().Words();
  setup.roleTypes = {kBySpeedRatio};
  setup.speedTypes = {kPotentiometer};
  return setup;
}

class VariantTest : public SetupTest {
 protected:
  static constexpr const char* kAction = "SETGEA_1";

  // The action right the host answers for the setting action.
  void Rights(std::int32_t right) { Set().actionRights[kAction] = right; }

  // The sheet's page of that index comes to the front, as a click on its tab does.
  static bool ShowPage(Ui dialog, int index) { return dialog.Item(kSheetTabs).ClickTab(index); }
  static std::vector<CString> Pages(Ui dialog) { return dialog.Item(kSheetTabs).Entries(); }
  static int Focused() {
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
  }

  // The valve commands written to the valve test variable, and how many were sent.
  std::vector<std::int32_t> ValveCommands() const {
    std::vector<std::int32_t> commands;
    for (const auto& r : Sent(WriteData, kValveTest)) commands.push_back(r.SentInt());
    return commands;
  }
  std::size_t ValveSends() const { return Sent(SendData, kValveTest).size(); }

  Words Written() const { return MapWrites().empty() ? Words{} : MapWrites().back(); }
};

}  // namespace gearbox_test
