// Tests of the limit-overshoot edit: the host runs the banks configuration, begins the edit with
// DEBECHBNK and behaves as the host does around it; the desktop plays the user in its dialog.
#pragma once

#include <string>
#include <vector>

#include "banks_fixture.h"
#include "map_dialog.h"

namespace banks_test {

inline const std::string kTurbo0 = "XMAP_TURBO_LOVR_0";
inline const char* const kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";

inline void PressOk(Ui dialog) { dialog.Item(IDOK).Click(); }
inline void PressCancel(Ui dialog) { dialog.Item(IDCANCEL).Click(); }
inline void ChooseDeviation(Ui dialog) {
  dialog.Item(IDC_HORIZONTAL_INPUT).Choose(1);
  PressOk(dialog);
}
inline void ChooseMeasured(Ui dialog) {
  dialog.Item(IDC_HORIZONTAL_INPUT).Choose(0);
  PressOk(dialog);
}

class EditTest : public BanksTest {
 protected:
  std::vector<std::int32_t> OptionWrites() const { return SentInts(WriteData, kOptionWord); }
  std::size_t OptionSends() const { return Sent(SendData, kOptionWord).size(); }
  // A begin finds the edit's state cleared: its dialog opens without 17010.
  void ExpectIdle() {
    desktop.ClearBoxes();
    Step(PressCancel);
    BeginEdit("YMAP_TUREG_LOVR_2");
    EXPECT_TRUE(BoxTexts().empty()) << "the last edit left its state behind";
    EXPECT_EQ(Ended().back(), "YMAP_TUREG_LOVR_2");
  }
};

}  // namespace banks_test
