// The peak-and-hold dialog, opened from the settings of a peak-and-hold output: the values it
// shows within the command table's limits, its spins, the peak type, and the words the settings
// dialog gets back.
#include <gmock/gmock.h>

#include <array>

#include "edit_fixture.h"
#include "edit_resource.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Limits = std::array<std::int32_t, 6>;  // header words 6..11

constexpr Limits kDefaultLimits = {2000, 100, 8000, 4000, 500, 100};
constexpr std::uint16_t kSwitchAtPeak = 0x8000;

Words PeakHoldRecord(std::uint16_t duration, std::uint16_t peak, std::uint16_t hold) {
  Words record = Unset(Record(0x2000, 0x4000, 250));
  record[17] = duration;
  record[18] = peak;
  record[19] = hold;
  return record;
}

class PeakHold : public EditTest {
 protected:
  // Command 2, CMD_OUT, a PWM output whose hardware allows peak-and-hold.
  void StartWith(const Words& record, const Limits& limits = kDefaultLimits) {
    OutputsSetup setup;
    setup.peakHold = limits;
    Command output{"CMD_OUT", record};
    output.hardware = 0x4000;
    setup.Add(output);
    Start(setup);
  }
  // The settings dialog opens the peak-and-hold dialog, where the steps play; then OK.
  void Tune(std::function<void(Ui)> steps) {
    Step([](Ui settings) { EXPECT_TRUE(settings.Item(IDC_PEAK_HOLD_TUNING).Click()); });
    Step(std::move(steps));
    Step([](Ui settings) { settings.Item(IDOK).Click(); });
    BeginSetting(SettingsOf("CMD_OUT"));
  }
  static std::vector<CString> Texts(Ui dialog) {
    return {dialog.Item(IDC_DURATION_VALUE).Text(), dialog.Item(IDC_PEAK_CURRENT_VALUE).Text(),
            dialog.Item(IDC_HOLD_CURRENT_VALUE).Text()};
  }
};

// What the dialog shows for the limits and the record's words.
struct Shown {
  Limits limits;
  std::array<std::uint16_t, 3> words;
  std::vector<CString> texts;
};

class PeakHoldShown : public PeakHold, public ::testing::WithParamInterface<Shown> {};

TEST_P(PeakHoldShown, ValuesWithinTheLimits) {
  const Shown shown = GetParam();
  StartWith(PeakHoldRecord(shown.words[0], shown.words[1], shown.words[2]), shown.limits);
  Tune([shown](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Peak and hold device command ECU 8");
    EXPECT_EQ(Texts(dialog), shown.texts);
    dialog.Item(IDCANCEL).Click();
  });
}

INSTANTIATE_TEST_SUITE_P(
    Limits, PeakHoldShown,
    ::testing::Values(
        // a peak current between two steps is rounded down: 1550 mA shows 1.500 A
        Shown{kDefaultLimits, {1500, 1550, 1000}, {L"1500", L"1.500", L"1.000"}},
        // nothing set yet: each value at its minimum
        Shown{kDefaultLimits, {0, 0, 0}, {L"100", L"0.500", L"0.500"}},
        // above the maxima: the maxima
        Shown{kDefaultLimits, {2500, 9000, 4500}, {L"2000", L"8.000", L"4.000"}},
        // a minimum above its maximum wins
        Shown{{100, 200, 8000, 4000, 500, 100}, {150, 1000, 1000}, {L"200", L"1.000", L"1.000"}},
        // no current step: no rounding; minima of 0 show the texts of nothing
        Shown{{2000, 0, 8000, 4000, 0, 0}, {0, 1550, 0}, {L"No peak", L"1.550", L"No hold regulation"}},
        Shown{{2000, 0, 8000, 4000, 0, 0}, {30, 0, 40}, {L"30", L"No peak regulation", L"0.040"}}));

TEST_F(PeakHold, TheSpinsStepTheValuesAndOkGivesThemBack) {
  StartWith(PeakHoldRecord(1500, 1500, 1000));
  Tune([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_PEAK_WHOLE_DURATION).Checked(), BST_CHECKED);
    EXPECT_TRUE(dialog.Item(IDC_DURATION_SPIN_100).PressUpArrow());
    EXPECT_TRUE(dialog.Item(IDC_DURATION_SPIN_10).PressUpArrow());
    EXPECT_TRUE(dialog.Item(IDC_DURATION_SPIN_1).PressDownArrow());
    EXPECT_TRUE(dialog.Item(IDC_PEAK_CURRENT_SPIN).PressUpArrow());
    EXPECT_TRUE(dialog.Item(IDC_HOLD_CURRENT_SPIN).PressDownArrow());
    EXPECT_EQ(Texts(dialog), (std::vector<CString>{L"1609", L"1.600", L"0.900"}));
    EXPECT_TRUE(dialog.Item(IDC_PEAK_UNTIL_CURRENT).Click());
    EXPECT_EQ(dialog.Item(IDC_PEAK_WHOLE_DURATION).Checked(), BST_UNCHECKED);
    dialog.Item(IDOK).Click();
  });
  EXPECT_THAT(Writes("CMD_OUT"), ElementsAre(PeakHoldRecord(1609, kSwitchAtPeak | 1600, 900)));
}

// At a limit a step leaves the limit; down from below one step gives 0.
TEST_F(PeakHold, StepsStopAtTheLimits) {
  StartWith(PeakHoldRecord(2000, 8000, 100), {2000, 100, 8000, 4000, 0, 100});
  Tune([](Ui dialog) {
    EXPECT_TRUE(dialog.Item(IDC_DURATION_SPIN_1).PressUpArrow());
    EXPECT_TRUE(dialog.Item(IDC_PEAK_CURRENT_SPIN).PressUpArrow());
    EXPECT_TRUE(dialog.Item(IDC_HOLD_CURRENT_SPIN).PressDownArrow());
    EXPECT_EQ(Texts(dialog), (std::vector<CString>{L"2000", L"8.000", L"No hold regulation"}));
    EXPECT_TRUE(dialog.Item(IDC_HOLD_CURRENT_SPIN).PressDownArrow());
    EXPECT_EQ(dialog.Item(IDC_HOLD_CURRENT_VALUE).Text(), L"No hold regulation");
    dialog.Item(IDOK).Click();
  });
  EXPECT_THAT(Writes("CMD_OUT"), ElementsAre(PeakHoldRecord(2000, 8000, 0)));
}

// Without a current step the current spins stand still.
TEST_F(PeakHold, WithoutACurrentStepTheCurrentsStandStill) {
  StartWith(PeakHoldRecord(1500, 1550, 1000), {2000, 100, 8000, 4000, 500, 0});
  Tune([](Ui dialog) {
    EXPECT_TRUE(dialog.Item(IDC_PEAK_CURRENT_SPIN).PressUpArrow());
    EXPECT_TRUE(dialog.Item(IDC_HOLD_CURRENT_SPIN).PressDownArrow());
    EXPECT_EQ(Texts(dialog), (std::vector<CString>{L"1500", L"1.550", L"1.000"}));
    dialog.Item(IDOK).Click();
  });
  EXPECT_THAT(Writes("CMD_OUT"), IsEmpty());
}

// The peak type is bit 15 of the peak current word: shown by the radio buttons, kept by OK.
TEST_F(PeakHold, ThePeakTypeIsKept) {
  StartWith(PeakHoldRecord(1500, kSwitchAtPeak | 1500, 1000));
  Tune([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_PEAK_UNTIL_CURRENT).Checked(), BST_CHECKED);
    EXPECT_EQ(dialog.Item(IDC_PEAK_WHOLE_DURATION).Checked(), BST_UNCHECKED);
    EXPECT_EQ(dialog.Item(IDC_PEAK_CURRENT_VALUE).Text(), L"1.500");
    dialog.Item(IDOK).Click();
  });
  EXPECT_THAT(Writes("CMD_OUT"), IsEmpty()) << "the words came back as they were";
}

TEST_F(PeakHold, CancelGivesNothingBack) {
  StartWith(PeakHoldRecord(1500, 1500, 1000));
  Tune([](Ui dialog) {
    EXPECT_TRUE(dialog.Item(IDC_DURATION_SPIN_100).PressUpArrow());
    EXPECT_TRUE(dialog.Item(IDC_PEAK_UNTIL_CURRENT).Click());
    dialog.Item(IDCANCEL).Click();
  });
  EXPECT_THAT(Writes("CMD_OUT"), IsEmpty());
}

// Limits beyond what a word holds end at 0xFFFF; a peak current at its 15 bits' end keeps the
// peak type's bit apart.
TEST_F(PeakHold, ValuesStayWithinTheirWords) {
  StartWith(PeakHoldRecord(65000, kSwitchAtPeak | 32700, 1000), {70000, 65000, 40000, 4000, 500, 100});
  Tune([](Ui dialog) {
    EXPECT_EQ(Texts(dialog), (std::vector<CString>{L"65000", L"32.700", L"1.000"}));
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(dialog.Item(IDC_DURATION_SPIN_100).PressUpArrow());
    EXPECT_TRUE(dialog.Item(IDC_PEAK_CURRENT_SPIN).PressUpArrow());
    EXPECT_EQ(Texts(dialog), (std::vector<CString>{L"65535", L"32.767", L"1.000"}));
    dialog.Item(IDOK).Click();
  });
  EXPECT_THAT(Writes("CMD_OUT"), ElementsAre(PeakHoldRecord(65535, kSwitchAtPeak | 0x7FFF, 1000)));
}

// The host's cancel while the peak-and-hold dialog is open closes it, then the settings dialog.
TEST_F(PeakHold, TheHostsCancelClosesBothDialogs) {
  StartWith(PeakHoldRecord(1500, 1500, 1000));
  Step([](Ui settings) { EXPECT_TRUE(settings.Item(IDC_PEAK_HOLD_TUNING).Click()); });
  HostStep([&] { Call("RSTSETCMD", "SETCMD_1"); });
  const std::string action = BeginSetting(SettingsOf("CMD_OUT"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());
  EXPECT_THAT(Writes("CMD_OUT"), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(action));
}

}  // namespace
}  // namespace outputs_test
