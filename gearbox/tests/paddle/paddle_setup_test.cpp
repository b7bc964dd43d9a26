// The paddle-shift set-up dialog and its seven pages, driven through the desktop as a person
// would: what the pages show, every refusal with its message and focus, the gear checks, and the
// map OK writes.
#include <gmock/gmock.h>

#include <functional>

#include "paddle_resource.h"
#include "variant_fixture.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The sheet's pages, in order.
enum Page { kGearPage, kShiftPage, kLeverPage, kMidNeutralPage, kDownshiftPage, kUpshiftPage, kCompressorPage };

// Scripts one run of the set-up dialog. A test queues what the user does with Step and only then
// starts the action with BeginSetting, because the dialog appears during that call and the step
// has to be waiting for it.
class PaddleDialog : public VariantTest {
 protected:
  // The user's step in the set-up dialog, then OK; what a person saw is kept.
  void OkAfter(std::function<void(Ui)> change, GearboxSetup setup = PaddleSetup()) {
    // The setup has to be loaded before the step is queued and the action begins, since the dialog
    // edits a copy of the map found in it.
    Start(setup);
    Step([this, change](Ui dialog) {
      change(dialog);
      dialog.Item(IDOK).Click();
      // Focus and visibility are read inside the step, directly after the click on OK, because a
      // refused OK leaves the dialog on screen at that moment. The tests compare the two values
      // once the action is over.
      focused = Focused();
      stillOpen = dialog.Exists() && dialog.Visible();
    });
    BeginSetting(kAction);
  }

  // The control id that had the focus after OK. It stays 0 when a test queues its own step instead
  // of using OkAfter.
  int focused = 0;
  bool stillOpen = false;
};

// The baseline for the other tests: the map of PaddleSetup passes through the dialog's copy
// unaltered, so a write seen elsewhere comes from that test's own edit or from its altered setup.
TEST_F(PaddleDialog, OkWithoutAChangeWritesNothing) {
  OkAfter([](Ui) {});
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(kAction));
}

// Every page's values reach the map, and nothing else changes.
TEST_F(PaddleDialog, OkWritesExactlyTheEditedMap) {
  // The gear page is the first one shown, with the reverse gear's tab selected, so the ratio arrow
  // works without ShowPage or ClickTab.
  OkAfter([](Ui dialog) {
    dialog.Item(IDC_GPD_RATIO_SPIN).PressUpArrow();  // reverse: 5000 -> 5001
    ShowPage(dialog, kShiftPage);
    dialog.Item(IDC_GPD_WAIT_TIME).Type(L"2500");
    ShowPage(dialog, kLeverPage);
    dialog.Item(IDC_GPD_DOWNSHIFT_RPM).Type(L"2000");
    dialog.Item(IDC_GPD_UPSHIFT_RPM).Type(L"5000");
    dialog.Item(IDC_GPD_UP_LEVEL_TRACK).Drag(3500);
    dialog.Item(IDC_GPD_UP_LEVEL_TRACK).Release();
    ShowPage(dialog, kMidNeutralPage);
    // The box has to be ticked before the two edits below are typed into, because the mid-neutral
    // edits are disabled while it is off.
    dialog.Item(IDC_GPD_MID_NEUTRAL).Click();
    dialog.Item(IDC_GPD_MID_DOWN_RETRIES).Type(L"7");
    dialog.Item(IDC_GPD_MID_UP_DOWN_VALVE).Type(L"30");
    ShowPage(dialog, kDownshiftPage);
    dialog.Item(IDC_GPD_ALLOW_FIRST_TO_NEUTRAL).Click();
    dialog.Item(IDC_GPD_DOWN_CUT_IGNITION).Click();
    dialog.Item(IDC_GPD_DOWN_MAX_RPM).Type(L"8000");
    dialog.Item(IDC_GPD_DOWN_REPOSITION).Type(L"40");
    ShowPage(dialog, kUpshiftPage);
    dialog.Item(IDC_GPD_ALLOW_NEUTRAL_TO_FIRST).Click();
    dialog.Item(IDC_GPD_UP_CUT_INJECTION).Click();
    dialog.Item(IDC_GPD_UP_PRECHARGE).Type(L"20");
    dialog.Item(IDC_GPD_UP_HOLD).Type(L"60");
    ShowPage(dialog, kCompressorPage);
    // The arrows move the pressures by one unit, from 0 to 1 and from 65535 to 65534. The start
    // stays below the stop, which leaving the dialog with OK requires.
    dialog.Item(IDC_GPD_START_SPIN).PressUpArrow();
    dialog.Item(IDC_GPD_STOP_SPIN).PressDownArrow();
    dialog.Item(IDC_GPD_INHIBIT_TRACK).Drag(6000);
    dialog.Item(IDC_GPD_INHIBIT_TRACK).Release();
  });
  // Words 16 and 22 collect several boxes. In word 22, 0x10 is mid neutral, 0x04 first to neutral
  // and 0x02 neutral to first. In word 16, 0x0002 was there before, 0x2000 is the ignition cut at
  // downshift and 0x8000 the injection cut at upshift. Every other word set here belongs to a
  // single control.
  Words expected = StablePaddleMap()
                       .Set(67, 5001)
                       .Set(12, 2500)
                       .Set(13, 2000)
                       .Set(14, 5000)
                       .Set(18, 3500)
                       .Set(22, 0x10 | 0x04 | 0x02)
                       .Set(40, 7)
                       .Set(41, 30)
                       .Set(16, 0x0002 | 0x2000 | 0x8000)
                       .Set(26, 8000)
                       .Set(30, 40)
                       .Set(32, 20)
                       .Set(33, 60)
                       .Set(23, 1)
                       .Set(24, 65534)
                       .Set(25, 6000)
                       .Words();
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written(), expected);
  // Seven pages of edits still lead to one write and one send of the whole map.
  EXPECT_EQ(MapSends(), 1u);
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// The copy the dialog edits, for maps a valid configuration may still hold.
struct NormaliseCase {
  // Doubles as the gtest parameter name, so it must be unique in the suite and hold only letters,
  // digits and underscores.
  const char* what;
  GearboxSetup setup;
  // An empty list means that the result equals the stable map. A write is expected even then,
  // because the map loaded by the setup differs from it.
  std::vector<std::pair<std::size_t, std::uint16_t>> written;  // the words OK writes differently
};

// Replaces only the map's words. Roles, commands and option masks stay those of the given setup,
// so a map can be combined with another machine configuration.
GearboxSetup WithMap(GearboxMap map, GearboxSetup setup = PaddleSetup()) {
  setup.map = map.Words();
  return setup;
}

// Leaves the lever switch role without any input type, which is how a machine without that switch
// is described.
GearboxSetup WithoutLever() {
  GearboxSetup setup = PaddleSetup();
  setup.roleTypes[kSwitch] = std::nullopt;
  return setup;
}

// Starts from all five paddle options, 0x1F, so the mask alone decides what is left: a mask of
// 0x0B leaves 0x0B, and 0x0F removes only the mid-neutral bit 0x10.
GearboxSetup WithPaddleMask(std::int32_t mask) {
  GearboxSetup setup = WithMap(StablePaddleMap().Set(22, 0x1F));
  setup.paddleOptionMask = mask;
  return setup;
}

class PaddleNormalisation : public PaddleDialog, public ::testing::WithParamInterface<NormaliseCase> {};

// The user changes nothing, yet OK writes: the copy was already corrected when the dialog took it
// over, so it differs from the host's map.
TEST_P(PaddleNormalisation, ShapesTheEditedCopy) {
  OkAfter([](Ui) {}, GetParam().setup);
  GearboxMap expected = StablePaddleMap();
  // Without a lever switch, its type bit 0x0002 in word 16 has no meaning either and the whole
  // word becomes 0. This is done before the case's own words, so a case could still override it.
  if (!GetParam().setup.roleTypes[kSwitch]) expected.Set(16, 0);
  for (auto [word, value] : GetParam().written) expected.Set(word, value);
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written(), expected.Words());
}

// Out-of-range values move to the nearest limit: a wait time of 50 becomes 100, and a low limit of
// 950 over a high one of 900 becomes 900. Settings the machine has no use for return to their
// neutral values, as with the blip bit 0x1000, which goes because PaddleSetup lacks command 10248.
INSTANTIATE_TEST_SUITE_P(
    Maps, PaddleNormalisation,
    ::testing::Values(
        NormaliseCase{"AWaitTimeBelow100Becomes100", WithMap(StablePaddleMap().Set(12, 50)), {{12, 100}}},
        NormaliseCase{"AWaitTimeAbove10000Becomes10000", WithMap(StablePaddleMap().Set(12, 20000)), {{12, 10000}}},
        NormaliseCase{"PaddleOptionsOutsideTheMaskDisappear", WithPaddleMask(0x0B), {{22, 0x0B}}},
        NormaliseCase{"ALowLimitAboveTheHighOneComesDownToIt", WithMap(StablePaddleMap().Set(69, 950)), {{69, 900}}},
        NormaliseCase{
            "SpeedSourcesAndRatioWordsAreCleared",
            WithMap(StablePaddleMap().Set(16, 0x0002 | 0x0004).Set(19, 3).Set(20, 100).Set(21, 200).Set(15, 20)),
            {}},
        NormaliseCase{"ABlipNeedsAMotorisedThrottle", WithMap(StablePaddleMap().Set(16, 0x0002 | 0x1000)), {}},
        NormaliseCase{
            "WithoutALeverSwitchItsValuesGo", WithoutLever(), {{13, 60000}, {14, 60000}, {17, 0}, {18, 65535}}}),
    [](const auto& param) { return std::string(param.param.what); });

// The default holds a single neutral gear from 0 to 5000 and the longest wait time. The gear page
// refuses to be left with one position, so a user has to add gears before this map is usable.
TEST_F(PaddleDialog, AnUnknownFormatStartsFromTheDefaultMap) {
  GearboxSetup setup = PaddleSetup();
  setup.map = {6, 9, 9};
  Start(setup);
  Step([](Ui dialog) {
    EXPECT_THAT(dialog.Item(IDC_GPD_GEAR_TABS).Entries(), ElementsAre(L"NEUTRAL"));
    EXPECT_EQ(dialog.Item(IDC_GPD_LOW_VALUE).Text(), L"0");
    EXPECT_EQ(dialog.Item(IDC_GPD_HIGH_VALUE).Text(), L"5000");
    ShowPage(dialog, kShiftPage);
    EXPECT_EQ(dialog.Item(IDC_GPD_WAIT_TIME).Text(), L"10000");
  });
  BeginSetting(kAction);
}

// The ratio text shows five truncated decimals of ratio / 2048.
TEST_F(PaddleDialog, TheRatioShowsFiveDecimalsAndItsArrowsStopAtTheEnds) {
  Start(PaddleSetup());
  Step([](Ui dialog) {
    Ui track = dialog.Item(IDC_GPD_RATIO_TRACK), value = dialog.Item(IDC_GPD_RATIO_VALUE);
    // 5000 / 2048 is 2.44140625. Cutting after five decimals gives 2.44140, while rounding would
    // give 2.44141, so this value tells the two apart.
    EXPECT_EQ(value.Text(), L"2.44140");
    track.Drag(2048);
    track.Release();
    EXPECT_EQ(value.Text(), L"1.00000");
    track.Drag(65535);
    track.Release();
    EXPECT_EQ(value.Text(), L"31.99951");
    // 65535 is the largest value a 16-bit map word can hold. One more step would wrap to 0, so the
    // arrow has to leave the position where it is.
    dialog.Item(IDC_GPD_RATIO_SPIN).PressUpArrow();
    EXPECT_EQ(track.Position(), 65535);
    track.Drag(0);
    track.Release();
    // The same at the lower end: a step down from 0 must not wrap round to 65535.
    dialog.Item(IDC_GPD_RATIO_SPIN).PressDownArrow();
    EXPECT_EQ(value.Text(), L"0.00000");
  });
  BeginSetting(kAction);
}

// A gear whose limits are reversed on another tab is refused on OK, shown with the focus on its
// low limit, and not written.
TEST_F(PaddleDialog, OkChecksTheLimitsOfEveryGear) {
  OkAfter([](Ui dialog) {
    dialog.Item(IDC_GPD_LOW_TRACK).Drag(450);  // reverse: 100..400 becomes 450..400
    dialog.Item(IDC_GPD_LOW_TRACK).Release();
    // Going to the tab of 1st takes the faulty reverse gear out of view, so OK only finds it by
    // checking all gears and not just the one shown.
    dialog.Item(IDC_GPD_GEAR_TABS).ClickTab(2);
    EXPECT_EQ(dialog.Item(IDC_GPD_LOW_VALUE).Text(), L"1000") << "the tab changes without a check";
  });
  EXPECT_THAT(MapWrites(), IsEmpty());
  ASSERT_THAT(BoxTexts(), ElementsAre("Minimum gear position value higher than the maximum one"));
  EXPECT_EQ(desktop.Boxes()[0].type, MB_ICONERROR | MB_OK);
  EXPECT_EQ(focused, IDC_GPD_LOW_TRACK);
  EXPECT_TRUE(stillOpen);
}

// Here the faulty gear is the last one while the first is shown. OK has to switch the tabs back to
// it, so that the message, the values and the focus all concern the same gear.
TEST_F(PaddleDialog, TheRefusedGearIsTheOneShown) {
  Start(PaddleSetup());
  Step([](Ui dialog) {
    dialog.Item(IDC_GPD_GEAR_TABS).ClickTab(3);
    dialog.Item(IDC_GPD_HIGH_TRACK).Drag(1000);  // 2nd: 1500..1900 becomes 1500..1000
    dialog.Item(IDC_GPD_HIGH_TRACK).Release();
    dialog.Item(IDC_GPD_GEAR_TABS).ClickTab(0);
    dialog.Item(IDOK).Click();
    // Tab 3 shows the limits as the user left them, 1500 and 1000: a refusal corrects nothing and
    // loses nothing.
    EXPECT_EQ(dialog.Item(IDC_GPD_GEAR_TABS).Selection(), 3);
    EXPECT_EQ(dialog.Item(IDC_GPD_LOW_VALUE).Text(), L"1500");
    EXPECT_EQ(dialog.Item(IDC_GPD_HIGH_VALUE).Text(), L"1000");
    EXPECT_TRUE(dialog.Item(IDC_GPD_LOW_TRACK).HasFocus());
  });
  BeginSetting(kAction);
  EXPECT_THAT(MapWrites(), IsEmpty());
}

// What a person does on the gear page, and the message that refuses leaving it.
struct GearCase {
  const char* what;
  // Runs inside the dialog with the gear page shown and must leave exactly one rule broken as far
  // as the messages go, since a single box is expected.
  std::function<void(Ui)> change;
  const char* message;
  // Used only where leaving the page is refused; the recording test checks the message alone.
  int focus;
};

// The name list edits the gear whose tab is selected, so the tab has to be clicked first. The
// entry is an index into the list of names, not a gear number.
void Name(Ui dialog, int tab, int entry) {
  dialog.Item(IDC_GPD_GEAR_TABS).ClickTab(tab);
  dialog.Item(IDC_GPD_GEAR_NAME).Choose(entry);
}
// Sets the ratio of the gear on that tab. No check runs during the drag, so a ratio its gear may
// not have stays until the page is left, a recording is asked for or OK is clicked.
void Ratio(Ui dialog, int tab, int ratio) {
  dialog.Item(IDC_GPD_GEAR_TABS).ClickTab(tab);
  dialog.Item(IDC_GPD_RATIO_TRACK).Drag(ratio);
  dialog.Item(IDC_GPD_RATIO_TRACK).Release();
}

// The count list starts at one gear for index 0, so index 4 asks for five, one more than the
// reverse, neutral, 1st and 2nd of the setup. The added gear starts at ratio 0, which only a
// neutral gear may have.
const GearCase kGearCases[] = {
    {"OneGear", [](Ui d) { d.Item(IDC_GPD_GEAR_COUNT).Choose(0); }, "A gearbox with only one position is not operative",
     IDC_GPD_GEAR_COUNT},
    {"TwoGearsWithOneName", [](Ui d) { Name(d, 3, 2); }, "Two positions cannot have the same name", IDC_GPD_GEAR_NAME},
    {"ANeutralGearWithARatio", [](Ui d) { Ratio(d, 1, 100); }, "The speed ratio at neutral gear must be 0",
     IDC_GPD_RATIO_TRACK},
    {"AForwardGearAtRatio0", [](Ui d) { Ratio(d, 2, 0); }, "The speed ratio can only be 0 at neutral gear",
     IDC_GPD_RATIO_TRACK},
    {"NoNeutralGear",
     [](Ui d) {
       // The ratio leaves 0 before the neutral gear is renamed. A gear that is not neutral with a
       // ratio of 0 would break a second rule and could bring up that message instead.
       Ratio(d, 1, 100);
       Name(d, 1, 4);
     },
     "In the gear positions there must be a neutral gear", IDC_GPD_GEAR_NAME},
    {"NamesOutOfSequence", [](Ui d) { Name(d, 3, 4); }, "The gears positions names must be successive",
     IDC_GPD_GEAR_NAME},
    {"ANewGearAtRatio0", [](Ui d) { d.Item(IDC_GPD_GEAR_COUNT).Choose(4); },
     "The speed ratio can only be 0 at neutral gear", IDC_GPD_RATIO_TRACK},
};

class PaddleGearPage : public PaddleDialog, public ::testing::WithParamInterface<GearCase> {};

// The check runs when the user asks for another page. On refusal the sheet stays on the gear page
// and the focus goes to the control to be corrected.
TEST_P(PaddleGearPage, RefusesToBeLeft) {
  Start(PaddleSetup());
  Step([](Ui dialog) {
    GetParam().change(dialog);
    ShowPage(dialog, kShiftPage);
    EXPECT_EQ(Pages(dialog).size(), 7u);
    EXPECT_EQ(dialog.Item(kSheetTabs).Selection(), kGearPage);
    EXPECT_EQ(Focused(), GetParam().focus);
  });
  BeginSetting(kAction);
  EXPECT_THAT(BoxTexts(), ElementsAre(GetParam().message));
  EXPECT_THAT(MapWrites(), IsEmpty());
}

// The record button applies the same rules with the same messages as leaving the page, so a
// recording cannot start from a gear list that would be refused.
TEST_P(PaddleGearPage, RefusesToRecord) {
  Start(PaddleSetup());
  Step([](Ui dialog) {
    GetParam().change(dialog);
    dialog.Item(IDC_GPD_RECORD_GEARS).Click();
  });
  BeginSetting(kAction);
  EXPECT_THAT(BoxTexts(), ElementsAre(GetParam().message));
  // The recorder drives the valves, so the absence of any valve command shows that the check came
  // before it.
  EXPECT_THAT(ValveCommands(), IsEmpty()) << "no recorder opened";
}

INSTANTIATE_TEST_SUITE_P(GearLists, PaddleGearPage, ::testing::ValuesIn(kGearCases),
                         [](const auto& param) { return std::string(param.param.what); });

// Each numeric edit's range, with the text a person types, the message that refuses it and the
// control that gets the focus; an accepted text is stored in its word.
struct RangeCase {
  const char* what;
  GearboxSetup setup;
  int page;
  // Typed in this order. Where two edits are wrong, the cases type the later one first, so the
  // expected focus shows that the page checks in its own order and not in the order of typing.
  std::vector<std::pair<int, const wchar_t*>> typed;
  const char* message;  // nullptr: accepted
  int focus = 0;
  // Read only for accepted texts, together with the stored value; refused cases leave both at 0.
  std::size_t word = 0;
  std::uint16_t stored = 0;
};

const char* const kWaitTimeText = "Minimum blanking time between two positions out of limits";
const char* const kRpmText = "Minimum RPM value out of limits";
const char* const kMidNeutralText = "Exceeding of the mini-maxi configuration values of mid Neutral";
const char* const kDownshiftText = "Exceeding of the maxi configuration values of Downshift";
const char* const kUpshiftText = "Exceeding of the maxi configuration values of Upshift";
const char* const kDelayAndPrechargeText =
    "The upshift command delay after the cutoff and the upshift command precharge duration cannot be both activated";

// With mid neutral off its edits are disabled and defaults replace the values, so the range cases
// of that page need bit 0x10 set from the start.
GearboxSetup MidNeutralOn() { return WithMap(StablePaddleMap().Set(22, 0x10)); }
// The automatic upshift edits are enabled only when this role has an input; without it their
// values are overwritten and no range could be tested.
GearboxSetup WithUpshiftRequest() {
  GearboxSetup setup = PaddleSetup();
  setup.roleTypes[kUpshiftRequest] = kOnOffInput;
  return setup;
}

class PaddleRanges : public PaddleDialog, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(PaddleRanges, AreKeptByTheirPage) {
  const RangeCase& c = GetParam();
  OkAfter(
      [&c](Ui dialog) {
        ShowPage(dialog, c.page);
        // The result of Type is checked so that a disabled edit, which takes no text, fails here
        // and is not mistaken for a value the page accepted.
        for (auto [edit, text] : c.typed) EXPECT_TRUE(dialog.Item(edit).Type(text)) << edit;
      },
      c.setup);
  if (!c.message) {
    ASSERT_THAT(MapWrites(), SizeIs(1));
    // Only the edited word is compared; that the other words stay as they were is covered by
    // OkWritesExactlyTheEditedMap.
    EXPECT_EQ(Written()[c.word], c.stored);
    EXPECT_THAT(BoxTexts(), IsEmpty());
    return;
  }
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_THAT(BoxTexts(), ElementsAre(c.message));
  EXPECT_EQ(focused, c.focus);
  EXPECT_TRUE(stillOpen);
}

// Limits are tested on both sides where it matters: wait time 100 to 10000, rpm up to 60000,
// retries 1 to 100, accelerator up to 1000. On the upshift page the rule against delay and
// precharge together comes before the ranges: a delay of 20000 with a precharge of 5 gives that
// message and not the one about limits.
INSTANTIATE_TEST_SUITE_P(
    Edits, PaddleRanges,
    ::testing::Values(
        RangeCase{
            "WaitTime99", PaddleSetup(), kShiftPage, {{IDC_GPD_WAIT_TIME, L"99"}}, kWaitTimeText, IDC_GPD_WAIT_TIME},
        RangeCase{"WaitTime10001",
                  PaddleSetup(),
                  kShiftPage,
                  {{IDC_GPD_WAIT_TIME, L"10001"}},
                  kWaitTimeText,
                  IDC_GPD_WAIT_TIME},
        RangeCase{"WaitTime100", PaddleSetup(), kShiftPage, {{IDC_GPD_WAIT_TIME, L"100"}}, nullptr, 0, 12, 100},
        RangeCase{"WaitTime10000", PaddleSetup(), kShiftPage, {{IDC_GPD_WAIT_TIME, L"10000"}}, nullptr, 0, 12, 10000},
        RangeCase{"LeverDownshiftRpm60001",
                  PaddleSetup(),
                  kLeverPage,
                  {{IDC_GPD_DOWNSHIFT_RPM, L"60001"}},
                  kRpmText,
                  IDC_GPD_DOWNSHIFT_RPM},
        RangeCase{"LeverUpshiftRpm60001",
                  PaddleSetup(),
                  kLeverPage,
                  {{IDC_GPD_UPSHIFT_RPM, L"60001"}},
                  kRpmText,
                  IDC_GPD_UPSHIFT_RPM},
        RangeCase{"LeverBothOutOfRange",
                  PaddleSetup(),
                  kLeverPage,
                  {{IDC_GPD_UPSHIFT_RPM, L"70000"}, {IDC_GPD_DOWNSHIFT_RPM, L"70000"}},
                  kRpmText,
                  IDC_GPD_DOWNSHIFT_RPM},
        RangeCase{"LeverRpm60000", PaddleSetup(), kLeverPage, {{IDC_GPD_UPSHIFT_RPM, L"60000"}}, nullptr, 0, 14, 60000},
        RangeCase{"MidNeutralRetries0",
                  MidNeutralOn(),
                  kMidNeutralPage,
                  {{IDC_GPD_MID_DOWN_RETRIES, L"0"}},
                  kMidNeutralText,
                  IDC_GPD_MID_DOWN_RETRIES},
        RangeCase{"MidNeutralRetries101",
                  MidNeutralOn(),
                  kMidNeutralPage,
                  {{IDC_GPD_MID_UP_RETRIES, L"101"}},
                  kMidNeutralText,
                  IDC_GPD_MID_UP_RETRIES},
        RangeCase{"MidNeutralPulse0",
                  MidNeutralOn(),
                  kMidNeutralPage,
                  {{IDC_GPD_MID_UP_PULSE, L"0"}},
                  kMidNeutralText,
                  IDC_GPD_MID_UP_PULSE},
        RangeCase{"MidNeutralBothValves10001",
                  MidNeutralOn(),
                  kMidNeutralPage,
                  {{IDC_GPD_MID_DOWN_BOTH, L"10001"}},
                  kMidNeutralText,
                  IDC_GPD_MID_DOWN_BOTH},
        RangeCase{"MidNeutralTheFirstOutOfRange",
                  MidNeutralOn(),
                  kMidNeutralPage,
                  {{IDC_GPD_MID_UP_DELAY, L"0"}, {IDC_GPD_MID_DOWN_DELAY, L"0"}},
                  kMidNeutralText,
                  IDC_GPD_MID_DOWN_DELAY},
        RangeCase{"MidNeutralRetries100",
                  MidNeutralOn(),
                  kMidNeutralPage,
                  {{IDC_GPD_MID_DOWN_RETRIES, L"100"}},
                  nullptr,
                  0,
                  40,
                  100},
        RangeCase{"DownshiftRpm60001",
                  PaddleSetup(),
                  kDownshiftPage,
                  {{IDC_GPD_DOWN_MAX_RPM, L"60001"}},
                  kDownshiftText,
                  IDC_GPD_DOWN_MAX_RPM},
        RangeCase{"DownshiftAccelerator1001",
                  PaddleSetup(),
                  kDownshiftPage,
                  {{IDC_GPD_DOWN_MAX_ACCELERATOR, L"1001"}},
                  kDownshiftText,
                  IDC_GPD_DOWN_MAX_ACCELERATOR},
        RangeCase{"DownshiftHold10001",
                  PaddleSetup(),
                  kDownshiftPage,
                  {{IDC_GPD_DOWN_HOLD, L"10001"}},
                  kDownshiftText,
                  IDC_GPD_DOWN_HOLD},
        RangeCase{"DownshiftAccelerator1000",
                  PaddleSetup(),
                  kDownshiftPage,
                  {{IDC_GPD_DOWN_MAX_ACCELERATOR, L"1000"}},
                  nullptr,
                  0,
                  27,
                  1000},
        RangeCase{"UpshiftDelayAndPrecharge",
                  PaddleSetup(),
                  kUpshiftPage,
                  {{IDC_GPD_UP_DELAY, L"5"}, {IDC_GPD_UP_PRECHARGE, L"5"}},
                  kDelayAndPrechargeText,
                  IDC_GPD_UP_DELAY},
        RangeCase{"UpshiftDelayAndPrechargeBeforeTheRanges",
                  PaddleSetup(),
                  kUpshiftPage,
                  {{IDC_GPD_UP_DELAY, L"20000"}, {IDC_GPD_UP_PRECHARGE, L"5"}},
                  kDelayAndPrechargeText,
                  IDC_GPD_UP_DELAY},
        RangeCase{"UpshiftRepositioning10001",
                  PaddleSetup(),
                  kUpshiftPage,
                  {{IDC_GPD_UP_REPOSITION, L"10001"}},
                  kUpshiftText,
                  IDC_GPD_UP_REPOSITION},
        RangeCase{
            "UpshiftDelay10000", PaddleSetup(), kUpshiftPage, {{IDC_GPD_UP_DELAY, L"10000"}}, nullptr, 0, 31, 10000},
        RangeCase{"AutoUpshiftRpm60001",
                  WithUpshiftRequest(),
                  kUpshiftPage,
                  {{IDC_GPD_AUTO_UPSHIFT_RPM, L"60001"}},
                  kUpshiftText,
                  IDC_GPD_AUTO_UPSHIFT_RPM},
        RangeCase{"AutoUpshiftAccelerator1001",
                  WithUpshiftRequest(),
                  kUpshiftPage,
                  {{IDC_GPD_AUTO_UPSHIFT_ACCELERATOR, L"1001"}},
                  kUpshiftText,
                  IDC_GPD_AUTO_UPSHIFT_ACCELERATOR},
        RangeCase{"AutoUpshiftRpm5000",
                  WithUpshiftRequest(),
                  kUpshiftPage,
                  {{IDC_GPD_AUTO_UPSHIFT_RPM, L"5000"}},
                  nullptr,
                  0,
                  35,
                  5000}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(PaddleDialog, MidNeutralOffShowsAndStoresTheDefaults) {
  // Word 40 holds 0 retries, which is refused while mid neutral is on. OK can succeed here only
  // because the step switches it off and the defaults take the place of all these values.
  GearboxSetup setup =
      WithMap(StablePaddleMap().Set(22, 0x10).Set(37, 1).Set(38, 2).Set(39, 3).Set(40, 0).Set(44, 101));
  OkAfter(
      [](Ui dialog) {
        ShowPage(dialog, kMidNeutralPage);
        EXPECT_EQ(dialog.Item(IDC_GPD_MID_DOWN_RETRIES).Text(), L"0");
        // Unticking acts at once: the edits are disabled and show the defaults before OK is
        // clicked.
        dialog.Item(IDC_GPD_MID_NEUTRAL).Click();
        EXPECT_FALSE(dialog.Item(IDC_GPD_MID_DOWN_RETRIES).Enabled());
        EXPECT_EQ(dialog.Item(IDC_GPD_MID_DOWN_PULSE).Text(), L"8");
        EXPECT_EQ(dialog.Item(IDC_GPD_MID_UP_DELAY).Text(), L"450");
      },
      setup);
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written(), StablePaddleMap().Words()) << "0, 8, 450, 5 twice and the box cleared";
}

// A machine without mid neutral in its paddle options never gets it switched on.
TEST_F(PaddleDialog, MidNeutralIsOfferedOnlyByThePaddleOptions) {
  // The map asks for all five options, but the mask 0x0F lacks 0x10, so the box is disabled and a
  // click has no effect.
  Start(WithPaddleMask(0x0F));
  Step([](Ui dialog) {
    ShowPage(dialog, kMidNeutralPage);
    EXPECT_FALSE(dialog.Item(IDC_GPD_MID_NEUTRAL).Enabled());
    EXPECT_FALSE(dialog.Item(IDC_GPD_MID_NEUTRAL).Click());
  });
  BeginSetting(kAction);
}

TEST_F(PaddleDialog, TheBoxesFollowTheMachinesOptions) {
  // 0x05 in word 22 ticks first to neutral (0x04) and reverse to neutral (0x01). In word 16,
  // 0x2000 is the ignition cut at downshift and 0x0800 the one at upshift.
  GearboxSetup setup = WithMap(StablePaddleMap().Set(22, 0x05).Set(16, 0x0002 | 0x2000 | 0x0800));
  setup.optionBits = 0x2803;  // cut ignition at both shifts, no blip, no injection cut
  setup.paddleOptionMask = 0x05;
  // Command 10248 stands for the motorised throttle that a blip needs. With it present, the blip
  // box is disabled only because the option bits lack 0x1000.
  setup.commands.push_back(10248);
  Start(setup);
  Step([](Ui dialog) {
    ShowPage(dialog, kDownshiftPage);
    EXPECT_EQ(dialog.Item(IDC_GPD_ALLOW_FIRST_TO_NEUTRAL).Checked(), BST_CHECKED);
    EXPECT_FALSE(dialog.Item(IDC_GPD_ALLOW_NEUTRAL_TO_REVERSE).Enabled());
    EXPECT_EQ(dialog.Item(IDC_GPD_DOWN_CUT_IGNITION).Checked(), BST_CHECKED);
    EXPECT_FALSE(dialog.Item(IDC_GPD_DOWN_THROTTLE_BLIP).Enabled());
    ShowPage(dialog, kUpshiftPage);
    EXPECT_EQ(dialog.Item(IDC_GPD_ALLOW_REVERSE_TO_NEUTRAL).Checked(), BST_CHECKED);
    EXPECT_FALSE(dialog.Item(IDC_GPD_ALLOW_NEUTRAL_TO_FIRST).Enabled());
    EXPECT_EQ(dialog.Item(IDC_GPD_UP_CUT_IGNITION).Checked(), BST_CHECKED);
    EXPECT_FALSE(dialog.Item(IDC_GPD_UP_CUT_INJECTION).Enabled());
    EXPECT_FALSE(dialog.Item(IDC_GPD_UP_WHOLE_TIME).Enabled());
    EXPECT_FALSE(dialog.Item(IDC_GPD_AUTO_UPSHIFT_RPM).Enabled()) << "no automatic upshift request switch";
    EXPECT_EQ(dialog.Item(IDC_GPD_AUTO_UPSHIFT_RPM).Text(), L"60000");
  });
  BeginSetting(kAction);
}

TEST_F(PaddleDialog, ABlipIsOfferedWithAMotorisedThrottle) {
  GearboxSetup setup = PaddleSetup();
  // Without this command the blip bit would be removed from the map, as the normalisation case for
  // it shows.
  setup.commands.push_back(10248);
  OkAfter(
      [](Ui dialog) {
        ShowPage(dialog, kDownshiftPage);
        EXPECT_TRUE(dialog.Item(IDC_GPD_DOWN_THROTTLE_BLIP).Click());
      },
      setup);
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written()[16], 0x0002 | 0x1000);
}

// A click on a box changes its own bit only: the downshift boxes still show the ignition cut that
// the choice of an on-off lever switch has taken away, and a click on a permission keeps it away.
TEST_F(PaddleDialog, ABoxChangesOnlyItsOwnBit) {
  GearboxSetup setup = WithMap(StablePaddleMap().Set(16, 0x0002 | 0x2000));
  setup.roleTypes[kSwitch] = kOnOffInput;
  OkAfter(
      [](Ui dialog) {
        ShowPage(dialog, kLeverPage);
        // Choosing the on-off type turns word 16 from 0x2002 into 0x0001: the type bit is
        // exchanged and the ignition cut is dropped with it. This must precede the visit to the
        // downshift page, whose box then still shows the cut.
        dialog.Item(IDC_GPD_SWITCH_TYPE).Choose(L"On-Off switch");
        ShowPage(dialog, kDownshiftPage);
        EXPECT_TRUE(dialog.Item(IDC_GPD_ALLOW_FIRST_TO_NEUTRAL).Click());
      },
      setup);
  ASSERT_THAT(MapWrites(), SizeIs(1));
  // If a click rebuilt the word from all boxes shown, the stale ignition cut would come back and
  // give 0x2001.
  EXPECT_EQ(Written()[16], 0x0001);
  EXPECT_EQ(Written()[22], 0x04);
}

// Without the request switch the ECU never shifts up by itself: 60000 rpm and 1000.
TEST_F(PaddleDialog, WithoutTheRequestSwitchTheAutoUpshiftValuesAreStoredAsNever) {
  // 3000 and 200 lie within the limits and nothing is typed, so the replacement follows from the
  // missing switch alone.
  OkAfter([](Ui dialog) { ShowPage(dialog, kUpshiftPage); }, WithMap(StablePaddleMap().Set(35, 3000).Set(36, 200)));
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written()[35], 60000);
  EXPECT_EQ(Written()[36], 1000);
}

TEST_F(PaddleDialog, TheCompressorPressuresShowInBarAndTheStartMustStayBelowTheStop) {
  OkAfter(
      [](Ui dialog) {
        ShowPage(dialog, kCompressorPage);
        // The map holds thousandths of a bar: 8500 reads 8.500, padded with spaces to eight
        // characters.
        EXPECT_EQ(dialog.Item(IDC_GPD_START_VALUE).Text(), L"   8.500");
        EXPECT_EQ(dialog.Item(IDC_GPD_STOP_VALUE).Text(), L"   8.501");
        // One step down takes the stop from 8501 to 8500, equal to the start. Equality is already
        // refused, since the start has to be strictly lower.
        dialog.Item(IDC_GPD_STOP_SPIN).PressDownArrow();
      },
      WithMap(StablePaddleMap().Set(23, 8500).Set(24, 8501)));
  EXPECT_THAT(BoxTexts(), ElementsAre("Pressure of compressor start pressure not lower than its pressure of stop"));
  EXPECT_EQ(focused, IDC_GPD_START_TRACK);
  EXPECT_THAT(MapWrites(), IsEmpty());
}

TEST_F(PaddleDialog, WithoutACompressorCommandOnlyTheInhibitionCanBeSet) {
  // A start of 9000 over a stop of 100 would be refused on a machine with a compressor command.
  // Here the pair is replaced by 0 and 65535, so the order check cannot block OK on controls the
  // user is unable to change.
  GearboxSetup setup = WithMap(StablePaddleMap().Set(23, 9000).Set(24, 100));
  setup.commands = {4106, 4107};
  OkAfter(
      [](Ui dialog) {
        ShowPage(dialog, kCompressorPage);
        for (int id : {IDC_GPD_START_TRACK, IDC_GPD_START_SPIN, IDC_GPD_START_VALUE, IDC_GPD_START_LABEL,
                       IDC_GPD_STOP_TRACK, IDC_GPD_STOP_SPIN, IDC_GPD_STOP_VALUE, IDC_GPD_STOP_LABEL})
          EXPECT_FALSE(dialog.Item(id).Enabled()) << id;
        EXPECT_EQ(dialog.Item(IDC_GPD_START_VALUE).Text(), L"");
        EXPECT_TRUE(dialog.Item(IDC_GPD_INHIBIT_TRACK).Enabled());
      },
      setup);
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written()[23], 0);
  EXPECT_EQ(Written()[24], 65535);
}

// After a French handshake the refusals come in French from the French library, which holds the
// dialog's other texts in English.
TEST_F(PaddleDialog, AfterAFrenchHandshakeTheRefusalsAreFrench) {
  Start(PaddleSetup());
  // 1036 is the Windows language identifier for French. The plug-in takes the language over in a
  // handshake, so changing the machine's value alone would not be enough.
  Set().machine.language = 1036;
  dralen.Handshake(machine);
  Step([](Ui dialog) {
    EXPECT_EQ(Pages(dialog)[0], L"Manage gears");
    Ratio(dialog, 2, 0);
    ShowPage(dialog, kShiftPage);
  });
  BeginSetting(kAction);
  // The boxes are recorded as ANSI text, so the accented French message is converted before the
  // comparison.
  EXPECT_THAT(BoxTexts(),
              ElementsAre(platform::WideToAnsi(L"Le rapport de vitesses ne peut être nul qu'au point mort")));
  // 1033 is US English; the second handshake brings the plug-in back to it before the test ends.
  Set().machine.language = 1033;
  dralen.Handshake(machine);
}

// A write the host refuses is reported, sends nothing and ends the action once.
TEST_F(PaddleDialog, AFailedWriteEndsTheActionOnce) {
  Start(PaddleSetup());
  host.Fail(WriteData, ResultDataError, kGearboxMap);
  Step([](Ui dialog) {
    ShowPage(dialog, kShiftPage);
    // A real change is needed, because OK without one writes nothing and would never reach the
    // refused write.
    dialog.Item(IDC_GPD_WAIT_TIME).Type(L"400");
    dialog.Item(IDOK).Click();
  });
  BeginSetting(kAction);
  EXPECT_THAT(BoxTexts(), SizeIs(1));
  // The map is sent only after a successful write, so the ECU does not receive values the host has
  // not stored.
  EXPECT_EQ(MapSends(), 0u);
  EXPECT_THAT(Ended(), ElementsAre(kAction));
}

}  // namespace
}  // namespace gearbox_test
