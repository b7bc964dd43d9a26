// The restricted set-up dialogs, opened for a user without the action right: only the limits
// (and on a paddle-shift gearbox the ratios) of the existing gears and the levels of an analog
// lever switch can change, and gears can be recorded.
#include <gmock/gmock.h>

#include "paddle_resource.h"
#include "restricted_resource.h"
#include "setup_resource.h"
#include "variant_fixture.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

const char* const kLowAboveHigh = "Minimum gear position value higher than the maximum one";

// Opens a set-up dialog with a chosen right, plays the user's step and compares the whole written
// map. Any word changed beyond the expected ones therefore fails the test.
class Restricted : public VariantTest {
 protected:
  // A right of 0 leads to the restricted dialogs and 1 to the full ones; it is set after Start and
  // before BeginSetting, which opens the dialog.
  void Open(GearboxSetup setup, std::int32_t right = 0) {
    Start(setup);
    Rights(right);
  }
  // The user's step, then OK; what a person saw is kept.
  void OkAfter(std::function<void(Ui)> change) {
    Step([this, change](Ui dialog) {
      change(dialog);
      dialog.Item(IDOK).Click();
      // Read inside the step, straight after OK: when OK is refused, the focus shows which control
      // the user is sent to.
      focused = Focused();
    });
    BeginSetting(kAction);
  }
  static void Drag(Ui dialog, int track, int position) {
    dialog.Item(track).Drag(position);
    dialog.Item(track).Release();
  }
  // The control that had the focus at the end of the user's step, 0 as long as no step has stored
  // one.
  int focused = 0;
};

// The restricted potentiometer dialog writes 0 where the full-rights one keeps 1000.
TEST_F(Restricted, ThePotentiometerDialogRewritesWord36As0) {
  Open(GearboxSetup{});
  // The step changes nothing, so the one write comes from word 36 alone.
  OkAfter([](Ui) {});
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written(), PotentiometerMap().Set(36, 0).Words());
}

// With nothing changed, OK writes no map at all; this is what makes the write in the restricted
// case meaningful.
TEST_F(Restricted, TheFullRightsPotentiometerDialogKeepsWord36) {
  Open(GearboxSetup{}, 1);
  OkAfter([](Ui) {});
  EXPECT_THAT(MapWrites(), IsEmpty());
}

TEST_F(Restricted, ThePotentiometerDialogChangesOnlyLimitsAndLevels) {
  Open(GearboxSetup{});
  OkAfter([](Ui dialog) {
    dialog.Item(IDC_CLI_GEAR_TABS).ClickTab(2);
    Drag(dialog, IDC_CLI_HIGH_TRACK, 1450);
    dialog.Item(IDC_CLI_LOW_SPIN).PressUpArrow();
    ShowPage(dialog, 1);
    Drag(dialog, IDC_CLI_UP_LEVEL_TRACK, 3200);
    dialog.Item(IDC_CLI_DOWN_LEVEL_SPIN).PressDownArrow();
  });
  ASSERT_THAT(MapWrites(), SizeIs(1));
  // Gear 2 has its record at 65 + 4 x 2 = 73, so its low limit is word 73 and its high limit word
  // 74. Words 17 and 18 are the down and up levels. A spin press moves a value by 1, here from
  // 1000 to 1001 and from 1000 to 999.
  EXPECT_EQ(Written(), PotentiometerMap().Set(36, 0).Set(73, 1001).Set(74, 1450).Set(18, 3200).Set(17, 999).Words());
}

// The reversed gear is refused at three exits: another gear tab, the other page and OK. Each
// raises the message once, which makes the three texts expected below, and each leaves the
// selection where it was.
TEST_F(Restricted, AReversedGearCannotBeLeftOnThePotentiometerDialog) {
  Open(GearboxSetup{});
  OkAfter([](Ui dialog) {
    Drag(dialog, IDC_CLI_LOW_TRACK, 450);  // reverse: 100..400 becomes 450..400
    dialog.Item(IDC_CLI_GEAR_TABS).ClickTab(1);
    EXPECT_EQ(dialog.Item(IDC_CLI_GEAR_TABS).Selection(), 0);
    EXPECT_EQ(Focused(), IDC_CLI_LOW_TRACK);
    ShowPage(dialog, 1);
    EXPECT_EQ(dialog.Item(kSheetTabs).Selection(), 0);
  });
  EXPECT_THAT(BoxTexts(), ElementsAre(kLowAboveHigh, kLowAboveHigh, kLowAboveHigh));
  EXPECT_EQ(focused, IDC_CLI_LOW_TRACK);
  EXPECT_THAT(MapWrites(), IsEmpty());
}

// Without levels the controls are disabled and their texts empty, yet words 17 and 18 must come
// through OK unchanged; an empty text must not be written back as a number.
TEST_F(Restricted, AnOnOffSwitchHasNoLevels) {
  GearboxSetup setup;
  setup.roleTypes[kSwitch] = kOnOffInput;
  setup.map = PotentiometerMap().Set(16, 0x0001).Set(17, 0).Set(18, 65535).Words();
  Open(setup);
  OkAfter([](Ui dialog) {
    ShowPage(dialog, 1);
    for (int id : {IDC_CLI_UP_LEVEL_TRACK, IDC_CLI_UP_LEVEL_SPIN, IDC_CLI_UP_LEVEL_VALUE, IDC_CLI_DOWN_LEVEL_TRACK,
                   IDC_CLI_DOWN_LEVEL_SPIN, IDC_CLI_DOWN_LEVEL_VALUE})
      EXPECT_FALSE(dialog.Item(id).Enabled()) << id;
    EXPECT_EQ(dialog.Item(IDC_CLI_UP_LEVEL_VALUE).Text(), L"");
    EXPECT_EQ(dialog.Item(IDC_CLI_DOWN_LEVEL_VALUE).Text(), L"");
  });
  // A map is written although the user changed nothing, because word 36 becomes 0; this lets the
  // test look at the level words.
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written()[17], 0);
  EXPECT_EQ(Written()[18], 65535);
}

TEST_F(Restricted, ThePotentiometerDialogRecordsWithItsOwnRecorder) {
  Open(GearboxSetup{});
  Step([](Ui dialog) { dialog.Item(IDC_CLI_RECORD_GEARS).Click(); });
  CString caption;
  Step([&caption](Ui recorder) {
    caption = recorder.Text();
    recorder.Item(IDCANCEL).Click();
  });
  BeginSetting(kAction);
  EXPECT_EQ(caption, L"Gears potentiometer values recording ECU 8");
}

// A gear list that the full-rights page refuses for its names passes here: names cannot change.
struct PassCase {
  // Serves as the test's name in this suite, so it may hold only letters and digits.
  const char* what;
  GearboxMap map;
};

class RestrictedPaddleNames : public Restricted, public ::testing::WithParamInterface<PassCase> {};

TEST_P(RestrictedPaddleNames, PassTheRestrictedGearPage) {
  GearboxSetup setup = PaddleSetup();
  setup.map = GetParam().map.Words();
  Open(setup);
  // Going to the other page makes the gear page check its gears, and OK follows as a second chance
  // to refuse them.
  OkAfter([](Ui dialog) { ShowPage(dialog, 1); });
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(kAction));
}

// Words 79 and 80 are the ratio and name of gear 3 (65 + 4 x 3 = 77 is its first word). The second
// neutral also gets ratio 0, since a neutral with a ratio would be refused for another reason.
INSTANTIATE_TEST_SUITE_P(Maps, RestrictedPaddleNames,
                         ::testing::Values(PassCase{"TwoNeutralGears", StablePaddleMap().Set(79, 0).Set(80, N)},
                                           PassCase{"NamesOutOfSequence", StablePaddleMap().Set(80, G3)}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(Restricted, APaddleShiftGearAtRatio0IsRefused) {
  Open(PaddleSetup());
  OkAfter([](Ui dialog) {
    dialog.Item(IDC_CLI_GPD_GEAR_TABS).ClickTab(3);
    Drag(dialog, IDC_CLI_GPD_RATIO_TRACK, 0);
  });
  EXPECT_THAT(BoxTexts(), ElementsAre("The speed ratio can only be 0 at neutral gear"));
  EXPECT_EQ(focused, IDC_CLI_GPD_RATIO_TRACK);
  EXPECT_THAT(MapWrites(), IsEmpty());
}

// The same check guards the record button, so the ratio must be corrected before the recorder
// opens. There is no OK in this step, which is why it stores the focus itself.
TEST_F(Restricted, APaddleShiftGearAtRatio0IsNotRecorded) {
  Open(PaddleSetup());
  Step([this](Ui dialog) {
    dialog.Item(IDC_CLI_GPD_GEAR_TABS).ClickTab(2);
    Drag(dialog, IDC_CLI_GPD_RATIO_TRACK, 0);
    dialog.Item(IDC_CLI_GPD_RECORD_GEARS).Click();
    focused = Focused();
  });
  BeginSetting(kAction);
  EXPECT_THAT(BoxTexts(), ElementsAre("The speed ratio can only be 0 at neutral gear"));
  EXPECT_EQ(focused, IDC_CLI_GPD_RATIO_TRACK);
  EXPECT_THAT(ValveCommands(), IsEmpty()) << "no recorder opened";
}

TEST_F(Restricted, APaddleShiftGearReversedOnAnotherTabIsRefusedAndShown) {
  Open(PaddleSetup());
  OkAfter([](Ui dialog) {
    Drag(dialog, IDC_CLI_GPD_LOW_TRACK, 450);
    dialog.Item(IDC_CLI_GPD_GEAR_TABS).ClickTab(2);  // applies without a check
  });
  // One message only: the tab change let the reversed limits through, and OK found them on a gear
  // that was no longer shown.
  EXPECT_THAT(BoxTexts(), ElementsAre(kLowAboveHigh));
  EXPECT_EQ(focused, IDC_CLI_GPD_LOW_TRACK);
  EXPECT_THAT(MapWrites(), IsEmpty());
}

TEST_F(Restricted, ThePaddleShiftDialogChangesOnlyLimitsRatiosAndLevels) {
  Open(PaddleSetup());
  OkAfter([](Ui dialog) {
    dialog.Item(IDC_CLI_GPD_GEAR_TABS).ClickTab(2);
    dialog.Item(IDC_CLI_GPD_RATIO_SPIN).PressUpArrow();
    dialog.Item(IDC_CLI_GPD_HIGH_SPIN).PressDownArrow();
    ShowPage(dialog, 1);
    Drag(dialog, IDC_CLI_GPD_DOWN_LEVEL_TRACK, 800);
  });
  ASSERT_THAT(MapWrites(), SizeIs(1));
  // For gear 2, word 75 is the ratio, one up to 6001, and word 74 the high limit, one down to
  // 1399; word 17 is the down level.
  EXPECT_EQ(Written(), StablePaddleMap().Set(75, 6001).Set(74, 1399).Set(17, 800).Words());
}

// Its default record has no automatic upshift accelerator threshold; a single gear passes.
TEST_F(Restricted, ThePaddleShiftDefaultMapHasWord36At0) {
  GearboxSetup setup = PaddleSetup();
  // Three words, six bytes by word 0, are too short for a map of the current layout, so the dialog
  // starts from its default.
  setup.map = {6, 9, 9};
  Open(setup);
  OkAfter([](Ui) {});
  ASSERT_THAT(MapWrites(), SizeIs(1));
  Words expected = GearboxMap().Gear(0, 5000, 0, N).Words();  // the default map
  expected[16] = 0x0002;
  expected[36] = 0;
  EXPECT_EQ(Written(), expected);
}

TEST_F(Restricted, ThePaddleShiftRecorderDrivesTheValvesAndSwitchesThemOff) {
  Open(PaddleSetup());
  Step([](Ui dialog) { dialog.Item(IDC_CLI_GPD_RECORD_GEARS).Click(); });
  Step([this](Ui recorder) {
    behaviour->SetLive("TSTSETGEA", kValveTest, 0x4000);
    EXPECT_TRUE(recorder.Item(IDC_RPD_DOWN_VALVE).MouseDown());
    // The cancel arrives while the valve button is still held down. The last command expected
    // below is 0, so closing the recorder switches the valves off without waiting for the button
    // to be released.
    behaviour->Call("RSTSETGEA", kAction);
  });
  BeginSetting(kAction);
  EXPECT_THAT(ValveCommands(), ElementsAre(0x8000, 0x8001, 0));
}

}  // namespace
}  // namespace gearbox_test
