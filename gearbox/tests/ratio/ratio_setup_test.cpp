// The speed-ratio set-up dialog: the speed source page by the action right, the gear page with
// its ratios, tolerance and delays, and the ratio recording it starts.
#include <gmock/gmock.h>

#include "ratio_resource.h"
#include "setup_resource.h"
#include "variant_fixture.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The order matches the sheet's tabs, because these values are compared with the selected tab
// index.
enum Page { kSpeedPage, kGearPage };

// The same text comes from three places: leaving the speed page, pressing OK and pressing Record
// gears without a source.
const char* const kNoSpeed = "No speed measurement is selected to calculate the gear positions";
// The order gives the positions in the lists of Checked() and Enabled(). It also follows
// speedTypes: making its first two entries potentiometers enables the first two buttons here.
constexpr int kSources[] = {IDC_GST_VEHICLE_SPEED, IDC_GST_LEFT_FRONT_SPEED, IDC_GST_RIGHT_FRONT_SPEED,
                            IDC_GST_LEFT_REAR_SPEED, IDC_GST_RIGHT_REAR_SPEED};

// The limits of a gear found by its speed ratio span 0..5000.
GearboxMap StableRatioMap() {
  // Stable means that the dialog hands this map back unchanged, so OK writes nothing. A write in a
  // test that starts from it therefore comes from the step the test takes.
  GearboxMap map = SpeedRatioMap();
  // A gear takes four words from word 65 on: low limit, high limit, ratio, name. The ratio of gear
  // g is in word 65 + 4g + 2, so 67 for the first gear, 75 for the third and 79 for the fourth.
  for (auto& gear : map.gears) {
    gear[0] = 0;
    gear[1] = 5000;
  }
  return map;
}

// Speeds left out of the list stay empty optionals, which makes their sources inactive. The
// default leaves vehicle speed as the one active source.
GearboxSetup Ratio(GearboxMap map, std::array<std::optional<std::uint16_t>, 5> speeds = {kPotentiometer}) {
  GearboxSetup setup = RatioSetup();
  setup.map = map.Words();
  setup.speedTypes = speeds;
  return setup;
}

class RatioDialog : public VariantTest {
 protected:
  // The user's step, then OK; what a person saw is kept.
  void OkAfter(std::function<void(Ui)> change, GearboxSetup setup, std::int32_t right = 1) {
    // The set-up and the right must be in place and the step registered before BeginSetting. What
    // the step did is checked after that call. A right of 0 takes away the choice of the speed
    // source.
    Start(setup);
    Rights(right);
    // The step holds its own copy of the change, so it does not depend on the caller's function
    // object.
    Step([this, change](Ui dialog) {
      change(dialog);
      dialog.Item(IDOK).Click();
      focused = Focused();
    });
    BeginSetting(kAction);
  }
  // Gives one number per source in the order of kSources, 1 for a chosen button. All zeros means
  // that the page shows no source.
  std::vector<int> Checked(Ui dialog) const {
    std::vector<int> checked;
    for (int id : kSources) checked.push_back(dialog.Item(id).Checked());
    return checked;
  }
  // Gives one flag per source, in the same order as Checked().
  std::vector<bool> Enabled(Ui dialog) const {
    std::vector<bool> enabled;
    for (int id : kSources) enabled.push_back(dialog.Item(id).Enabled());
    return enabled;
  }
  int focused = 0;
};

// OK writes a map when it differs from the one received. This test shows that the stable map
// passes through both pages without a difference, which the other expectations build on.
TEST_F(RatioDialog, OkWithoutAChangeWritesNothing) {
  OkAfter([](Ui) {}, Ratio(StableRatioMap()));
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// The words of the other gearbox kinds go; the speed-ratio words and gears stay.
TEST_F(RatioDialog, AValidMapKeepsOnlyWhatThisGearboxUses) {
  // Word 16 arrives as 0x0806. Bit 0x0004 is the vehicle speed source and stays, while 0x0002 and
  // 0x0800 are dropped. Words 22, 26 and 38 return to their values in the stable map. The clean-up
  // alone is enough to cause a write.
  GearboxMap received = StableRatioMap().Set(16, 0x0004 | 0x0002 | 0x0800).Set(22, 3).Set(26, 900).Set(38, 8);
  OkAfter([](Ui) {}, Ratio(received));
  // This must be an ASSERT, because Written() needs a written map to read.
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written(), StableRatioMap().Words());
}

// Two active speeds enable two buttons, and choosing one clears the other. In the map the source
// bit moves from 0x0004 to 0x0008.
TEST_F(RatioDialog, WithTheRightTheActiveSourcesCanBeChosen) {
  OkAfter(
      [this](Ui dialog) {
        EXPECT_EQ(Enabled(dialog), (std::vector<bool>{true, true, false, false, false}));
        EXPECT_EQ(Checked(dialog), (std::vector<int>{1, 0, 0, 0, 0}));
        EXPECT_TRUE(dialog.Item(IDC_GST_LEFT_FRONT_SPEED).Click());
        EXPECT_EQ(Checked(dialog), (std::vector<int>{0, 1, 0, 0, 0}));
      },
      Ratio(StableRatioMap(), {kPotentiometer, kPotentiometer}));
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written()[16], 0x0008);
}

// word16 holds the source bits of the received map, and speeds says which sources are active. Both
// together decide whether the page finds a usable source.
struct SourceCase {
  const char* what;
  std::uint16_t word16;
  std::array<std::optional<std::uint16_t>, 5> speeds;
};

class NoSource : public RatioDialog, public ::testing::WithParamInterface<SourceCase> {};

// With the right the speed page demands a source before it can be left.
TEST_P(NoSource, IsRefusedWithTheRight) {
  // The right keeps its default here, since the test does not call Rights(). That is what
  // separates it from the tests which pass 0.
  Start(Ratio(StableRatioMap().Set(16, GetParam().word16), GetParam().speeds));
  Step([this](Ui dialog) {
    EXPECT_EQ(Checked(dialog), (std::vector<int>{0, 0, 0, 0, 0}));
    // The attempt to change pages raises the first box and must leave the speed page in front. OK
    // then raises the second box, so two equal messages are expected.
    ShowPage(dialog, kGearPage);
    EXPECT_EQ(dialog.Item(kSheetTabs).Selection(), kSpeedPage);
    dialog.Item(IDOK).Click();
  });
  BeginSetting(kAction);
  EXPECT_THAT(BoxTexts(), ElementsAre(kNoSpeed, kNoSpeed));
  EXPECT_THAT(MapWrites(), IsEmpty());
}

// Each case ends with no button checked. Two source bits at once, 0x0004 | 0x0008, count as none
// even though both speeds are active. Bit 0x0008 alone names the left front speed, which is
// inactive when only the first speed is set.
INSTANTIATE_TEST_SUITE_P(
    Maps, NoSource,
    ::testing::Values(SourceCase{"TwoSourcesAreNone", 0x0004 | 0x0008, {kPotentiometer, kPotentiometer}},
                      SourceCase{"AnInactiveSourceIsNone", 0x0008, {kPotentiometer}},
                      SourceCase{"NoSource", 0x0000, {kPotentiometer}}),
    [](const auto& param) { return std::string(param.param.what); });

// Without the right nobody can choose a source: the page lets itself be left, OK writes the map
// without one (the configuration check then reports it) and gears cannot be recorded.
TEST_F(RatioDialog, WithoutTheRightNoSourceIsDemanded) {
  OkAfter(
      [this](Ui dialog) {
        // Both speeds are active, yet the missing right disables all five buttons, and a click on
        // a disabled one returns false.
        EXPECT_EQ(Enabled(dialog), (std::vector<bool>{false, false, false, false, false}));
        EXPECT_EQ(Checked(dialog), (std::vector<int>{0, 0, 0, 0, 0}));
        EXPECT_FALSE(dialog.Item(IDC_GST_VEHICLE_SPEED).Click());
        EXPECT_TRUE(ShowPage(dialog, kGearPage));
        EXPECT_EQ(dialog.Item(kSheetTabs).Selection(), kGearPage);
        // Recording needs a speed source whatever the right, so this click raises the one box the
        // test expects.
        dialog.Item(IDC_GST_RECORD_GEARS).Click();
      },
      Ratio(StableRatioMap().Set(16, 0x0004 | 0x0008), {kPotentiometer, kPotentiometer}), 0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kNoSpeed)) << "from Record gears only";
  ASSERT_THAT(MapWrites(), SizeIs(1));
  // The two source bits, 0x000C together, are cleared rather than one of them being picked.
  EXPECT_EQ(Written()[16], 0);
}

// A valid source is still shown as chosen, though its button is disabled. The ratio is stepped to
// force a write, so the whole map can be compared: word 67 becomes 5001 and the source in word 16
// is untouched.
TEST_F(RatioDialog, WithoutTheRightTheSourceStaysAsItIs) {
  OkAfter(
      [this](Ui dialog) {
        EXPECT_EQ(Checked(dialog), (std::vector<int>{1, 0, 0, 0, 0}));
        EXPECT_FALSE(dialog.Item(IDC_GST_VEHICLE_SPEED).Enabled());
        ShowPage(dialog, kGearPage);
        dialog.Item(IDC_GST_RATIO_SPIN).PressUpArrow();
      },
      Ratio(StableRatioMap()), 0);
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written(), StableRatioMap().Set(67, 5001).Words());
}

// The change runs with the gear page already in front. A message means one box and no write, while
// nullptr means one write and no box, so an accepted change must really alter the map.
struct GearCase {
  const char* what;
  std::function<void(Ui)> change;
  const char* message;  // nullptr: accepted
};

// The tab must be clicked first, because the name list and the ratio track act on the gear
// selected there.
void Rename(Ui dialog, int tab, int entry) {
  dialog.Item(IDC_GST_GEAR_TABS).ClickTab(tab);
  dialog.Item(IDC_GST_GEAR_NAME).Choose(entry);
}
// The track works in the units of the map: dragging to 3000 stores 3000 in the ratio word.
void SetRatio(Ui dialog, int tab, int ratio) {
  dialog.Item(IDC_GST_GEAR_TABS).ClickTab(tab);
  dialog.Item(IDC_GST_RATIO_TRACK).Drag(ratio);
  dialog.Item(IDC_GST_RATIO_TRACK).Release();
}
// The returned function keeps the pointer and not a copy of the text, so pass a string literal or
// something else that outlives the test.
std::function<void(Ui)> Type(int edit, const wchar_t* text) {
  return [edit, text](Ui d) { d.Item(edit).Type(text); };
}

class RatioGearPage : public RatioDialog, public ::testing::WithParamInterface<GearCase> {};

TEST_P(RatioGearPage, KeepsItsRules) {
  OkAfter(
      [](Ui dialog) {
        ShowPage(dialog, kGearPage);
        GetParam().change(dialog);
      },
      Ratio(StableRatioMap()));
  if (GetParam().message) {
    EXPECT_THAT(BoxTexts(), ElementsAre(GetParam().message));
    EXPECT_THAT(MapWrites(), IsEmpty());
  } else {
    EXPECT_THAT(BoxTexts(), IsEmpty());
    EXPECT_THAT(MapWrites(), SizeIs(1));
  }
}

// Entry 0 of the gear count means one gear and entry 4 means five. For the new position time 10000
// is still accepted and 10001 is refused. An empty leave time is refused with the same message as
// one that is too large.
INSTANTIATE_TEST_SUITE_P(
    Changes, RatioGearPage,
    ::testing::Values(GearCase{"NamesNeedNotFollowEachOther", [](Ui d) { Rename(d, 3, 4); }, nullptr},
                      GearCase{"OneGear", [](Ui d) { d.Item(IDC_GST_GEAR_COUNT).Choose(0); },
                               "A gearbox with only one position is not operative"},
                      GearCase{"TwoGearsWithOneName", [](Ui d) { Rename(d, 3, 2); },
                               "Two positions cannot have the same name"},
                      GearCase{"ANeutralGearWithARatio", [](Ui d) { SetRatio(d, 1, 9); },
                               "The speed ratio at neutral gear must be 0"},
                      GearCase{"AForwardGearAtRatio0", [](Ui d) { SetRatio(d, 2, 0); },
                               "The speed ratio can only be 0 at neutral gear"},
                      GearCase{"ANewGearHasRatio0", [](Ui d) { d.Item(IDC_GST_GEAR_COUNT).Choose(4); },
                               "The speed ratio can only be 0 at neutral gear"},
                      GearCase{"NoNeutralGear",
                               [](Ui d) {
                                 // The ratio is set before the rename so that the missing neutral
                                 // gear is the sole fault. With ratio 0 the renamed gear would
                                 // also break the rule that only neutral may have 0.
                                 SetRatio(d, 1, 9);
                                 Rename(d, 1, 5);
                               },
                               "In the gear positions there must be a neutral gear"},
                      GearCase{"NewPositionTime10000", Type(IDC_GST_NEW_POSITION_TIME, L"10000"), nullptr},
                      GearCase{"NewPositionTime10001", Type(IDC_GST_NEW_POSITION_TIME, L"10001"),
                               "Minimum time to accept a new gear position out of limits"},
                      GearCase{"LeaveGearTime10001", Type(IDC_GST_LEAVE_GEAR_TIME, L"10001"),
                               "Minimum time to leave a gear to shift into neutral out of limits"},
                      GearCase{"LeaveGearTimeEmpty", Type(IDC_GST_LEAVE_GEAR_TIME, L""),
                               "Minimum time to leave a gear to shift into neutral out of limits"}),
    [](const auto& param) { return std::string(param.param.what); });

// A new gear spans 0..5000, has ratio 0 and is named after the gear before it.
TEST_F(RatioDialog, ANewGearFollowsTheLastOne) {
  OkAfter(
      [](Ui dialog) {
        ShowPage(dialog, kGearPage);
        dialog.Item(IDC_GST_GEAR_COUNT).Choose(4);
        EXPECT_THAT(dialog.Item(IDC_GST_GEAR_TABS).Entries(),
                    ElementsAre(L"REVERSE", L"NEUTRAL", L"Gear 1", L"Gear 2", L"Gear 3"));
        // Adding a gear leaves the first tab selected, so SetRatio has to click tab 4 itself.
        EXPECT_EQ(dialog.Item(IDC_GST_GEAR_TABS).Selection(), 0);
        // The new gear needs a ratio before OK, since a forward gear at 0 is refused.
        SetRatio(dialog, 4, 3000);
      },
      Ratio(StableRatioMap()));
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written(), StableRatioMap().Gear(0, 5000, 3000, G3).Words());
}

// Word 19 holds the tolerance in parts of 65536, and the text is cut after six decimals rather
// than rounded. 104 / 65536 is 0.0015869 and shows as 0.001586.
struct ToleranceCase {
  std::uint16_t tolerance;
  int spin;
  bool up;
  std::uint16_t stored;
  const wchar_t* text;
};

class RatioTolerance : public RatioDialog, public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(RatioTolerance, StepsWithinItsRange) {
  const ToleranceCase& c = GetParam();
  OkAfter(
      [&c](Ui dialog) {
        ShowPage(dialog, kGearPage);
        Ui spin = dialog.Item(c.spin);
        c.up ? spin.PressUpArrow() : spin.PressDownArrow();
        EXPECT_EQ(dialog.Item(IDC_GST_TOLERANCE_VALUE).Text(), c.text);
      },
      Ratio(StableRatioMap().Set(19, c.tolerance)));
  // A step against a limit changes nothing and so writes nothing. In that case the received map
  // stands in for the written one.
  const Words map = MapWrites().empty() ? StableRatioMap().Set(19, c.tolerance).Words() : Written();
  EXPECT_EQ(map[19], c.stored);
}

// The result is held within 0..65535: 65000 + 4096 would be 69096 and becomes 65535, and 0 - 16
// stays 0. A step inside the range is exact, as in 4200 - 4096 = 104.
INSTANTIATE_TEST_SUITE_P(Steps, RatioTolerance,
                         ::testing::Values(ToleranceCase{0, IDC_GST_TOLERANCE_SPIN_256, true, 256, L"0.003906"},
                                           ToleranceCase{6553, IDC_GST_TOLERANCE_SPIN_1, true, 6554, L"0.100006"},
                                           ToleranceCase{65535, IDC_GST_TOLERANCE_SPIN_4096, true, 65535, L"0.999984"},
                                           ToleranceCase{65000, IDC_GST_TOLERANCE_SPIN_4096, true, 65535, L"0.999984"},
                                           ToleranceCase{0, IDC_GST_TOLERANCE_SPIN_16, false, 0, L"0.000000"},
                                           ToleranceCase{4200, IDC_GST_TOLERANCE_SPIN_4096, false, 104, L"0.001586"}));

// Reverse, neutral, 1st and 2nd at 6000, -, 5000, 3000: the neutral gear is skipped and the
// tolerance is 320 % of the smallest gap.
TEST_F(RatioDialog, RecordsTheRatiosAndTheirTolerance) {
  Start(Ratio(StableRatioMap()));
  Step([](Ui dialog) {
    ShowPage(dialog, kGearPage);
    dialog.Item(IDC_GST_RECORD_GEARS).Click();
  });
  Step([this](Ui recorder) {
    EXPECT_EQ(recorder.Text(), L"Gears tailshaft ratio values recording ECU 8");
    behaviour->SetLive("VHCSETGEA", kLiveValues[1], 1024);
    // Three values serve four gears because neutral is passed over. Each recorded ratio is twice
    // the engine value here: 6000, 5000 and 3000.
    for (std::int32_t engine : {3000, 2500, 1500}) {
      // The value must be live before the click, so that the five ticks of the sample read this
      // gear's speed.
      behaviour->SetLive("ENGSETGEA", kEngineSpeed, engine);
      recorder.Item(IDC_REC_NEXT).Click();
      for (int tick = 0; tick < 5; ++tick) behaviour->Tick("TIMSETGEA", 1000);
    }
  });
  Step([](Ui dialog) {
    // The gaps are 6000 - 5000 = 1000 and 5000 - 3000 = 2000. 320 % of the smaller one is 3200,
    // and 3200 / 65536 shows as 0.048828. The recorder has closed by itself after the last gear.
    EXPECT_EQ(dialog.Item(IDC_GST_TOLERANCE_VALUE).Text(), L"0.048828");
    dialog.Item(IDOK).Click();
  });
  BeginSetting(kAction);
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(Written(), StableRatioMap().Set(19, 3200).Set(67, 6000).Set(75, 5000).Set(79, 3000).Words());
}

// Before a recording a forward gear may still be at ratio 0.
TEST_F(RatioDialog, AGearAtRatio0MayBeRecorded) {
  // Word 75 is the ratio of the third gear, the first forward one. OK would refuse this 0, but
  // Record gears must not, as recording is what fills the ratio in.
  Start(Ratio(StableRatioMap().Set(75, 0)));
  // The flag proves that the recorder step ran. An empty box list alone would also fit a recorder
  // that did not open.
  bool recorderOpened = false;
  Step([](Ui dialog) {
    ShowPage(dialog, kGearPage);
    dialog.Item(IDC_GST_RECORD_GEARS).Click();
  });
  Step([&recorderOpened](Ui recorder) {
    recorderOpened = recorder.Text() == L"Gears tailshaft ratio values recording ECU 8";
    recorder.Item(IDCANCEL).Click();
  });
  BeginSetting(kAction);
  EXPECT_TRUE(recorderOpened);
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

}  // namespace
}  // namespace gearbox_test
