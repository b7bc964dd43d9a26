// The potentiometer set-up dialog and its pages, driven through the desktop: the normalised
// copy it starts from, what each page offers and refuses, what OK writes, and the help texts.
#include <gmock/gmock.h>

#include <limits>

#include "setup_fixture.h"
#include "setup_resource.h"

namespace gearbox_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

constexpr int kGearPage = 0, kShiftPage = 1, kSwitchPage = 2, kUpshiftPage = 3, kDownshiftPage = 4;
const char* const kLowAboveHigh = "Minimum gear position value higher than the maximum one";

std::vector<CString> Wide(std::initializer_list<const wchar_t*> texts) { return {texts.begin(), texts.end()}; }

void PressOk(Ui dialog) { dialog.Item(IDOK).Click(); }
void ShowPage(Ui dialog, int page) { dialog.Item(kSheetTabs).ClickTab(page); }

class SetupDialog : public SetupTest {
 protected:
  // Opens the dialog on that setup, lets the user act, then OK; the map the host holds after.
  Words RunDialog(const GearboxSetup& setup, std::function<void(Ui)> act = {}) {
    Start(setup);
    Step([act](Ui dialog) {
      if (act) act(dialog);
      PressOk(dialog);
    });
    BeginSetting();
    return Item(kGearboxMap).words;
  }
};

// The edited copy the dialog starts from: a table of received maps and what OK writes back
// (nothing when the copy equals the received map).
struct Normalisation {
  const char* what;
  std::function<void(GearboxSetup&)> setup;
  Words expected;
  bool written;
};

// The default map as this gearbox's dialog shows it: an analog switch with levels at 0.
Words DefaultAnalog() { return GearboxMap().Set(16, 0x0002).Set(18, 0).Gear(0, 5000, 0, 0x8000).Words(); }

class NormalisedCopy : public SetupDialog, public ::testing::WithParamInterface<Normalisation> {};

TEST_P(NormalisedCopy, IsWhatOkWrites) {
  GearboxSetup setup;
  GetParam().setup(setup);
  const Words received = setup.map;
  EXPECT_EQ(RunDialog(setup), GetParam().expected);
  EXPECT_EQ(MapWrites().size(), GetParam().written ? 1u : 0u);
  if (!GetParam().written) {
    EXPECT_EQ(Item(kGearboxMap).words, received);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, NormalisedCopy,
    ::testing::Values(
        Normalisation{"a valid map keeps its gears and lever words", [](GearboxSetup&) {}, PotentiometerMap().Words(),
                      false},
        Normalisation{"a valid map loses the words of the other gearbox kinds",
                      [](GearboxSetup& s) {
                        s.map = PotentiometerMap().Set(19, 500).Set(20, 100).Set(22, 3).Set(23, 100).Set(24, 200)
                                    .Set(26, 5000).Set(33, 20).Set(35, 4000).Set(36, 800).Set(41, 9).Set(45, 7)
                                    .Set(46, 0).Words();
                      },
                      PotentiometerMap().Set(45, 7).Set(46, 0).Words(), true},
        Normalisation{"an unknown format starts from the default map",
                      [](GearboxSetup& s) { s.map = PotentiometerMap().Set(3, 99).Words(); }, DefaultAnalog(), true},
        Normalisation{"more gears than the machine takes are cut from the end",
                      [](GearboxSetup& s) { s.maxGears = 3; },
                      [] {
                        GearboxMap map = PotentiometerMap();
                        map.gears.resize(3);
                        return map.Words();
                      }(),
                      true},
        Normalisation{"a map without gears gets one neutral gear over the whole range",
                      [](GearboxSetup& s) {
                        GearboxMap map = PotentiometerMap();
                        map.gears.clear();
                        s.map = map.Words();
                      },
                      [] {
                        GearboxMap map = PotentiometerMap();
                        map.gears.clear();
                        return map.Gear(0, 5000, 0, 0x8000).Words();
                      }(),
                      true},
        Normalisation{"limits within the range, low not above high, names from reverse to the last gear",
                      [](GearboxSetup& s) {
                        s.map = GearboxMap(PotentiometerMap())
                                    .Set(65, 4000).Set(66, 6000).Set(68, 0x7000)
                                    .Set(69, 3000).Set(70, 2000).Set(72, 0x8009).Words();
                      },
                      GearboxMap(PotentiometerMap())
                          .Set(65, 4000).Set(66, 5000).Set(68, 0x8000)
                          .Set(69, 2000).Set(70, 2000).Set(72, 0x8006).Words(),
                      true},
        Normalisation{"a calculated position input has its source's range",
                      [](GearboxSetup& s) {
                        s.roleTypes[kPosition] = kCalculated;
                        s.map = GearboxMap(PotentiometerMap()).Set(66, 12000).Set(68, 0x7000).Words();
                      },
                      GearboxMap(PotentiometerMap()).Set(66, 10000).Set(68, 0x8000).Words(), true},
        Normalisation{"two switch types: the one the input allows",
                      [](GearboxSetup& s) { s.map = PotentiometerMap().Set(16, 0x0803).Set(18, 6000).Words(); },
                      PotentiometerMap().Set(16, 0x0802).Set(18, 5000).Words(), true},
        Normalisation{"an on-off input without a type becomes an on-off switch without levels",
                      [](GearboxSetup& s) {
                        s.roleTypes[kSwitch] = kOnOffInput;
                        s.map = PotentiometerMap().Set(16, 0x3000).Words();
                      },
                      PotentiometerMap().Set(16, 0x0001).Set(17, 0).Set(18, 65535).Words(), true},
        Normalisation{"without a switch input the lever words are cleared",
                      [](GearboxSetup& s) {
                        s.roleTypes[kSwitch] = std::nullopt;
                        s.map = PotentiometerMap().Set(16, 0x0802).Set(72, 0x9000).Words();
                      },
                      PotentiometerMap().Set(16, 0).Set(17, 0).Set(18, 65535).Set(72, 0x8006).Words(), true},
        Normalisation{"shift values above their largest values",
                      [](GearboxSetup& s) {
                        s.map = PotentiometerMap().Set(12, 10001).Set(13, 60001).Set(14, 65535).Set(15, 1001).Words();
                      },
                      PotentiometerMap().Set(12, 10000).Set(13, 60000).Set(14, 60000).Set(15, 1000).Words(), true},
        Normalisation{"all the programmed time needs an upshift intervention",
                      [](GearboxSetup& s) { s.map = PotentiometerMap().Set(16, 0x4002).Words(); },
                      PotentiometerMap().Words(), true},
        Normalisation{"all the programmed time needs a gap time",
                      [](GearboxSetup& s) { s.map = PotentiometerMap().Set(12, 0).Set(16, 0x4802).Words(); },
                      PotentiometerMap().Set(12, 0).Set(16, 0x0802).Words(), true},
        Normalisation{"a blip needs a motorised throttle",
                      [](GearboxSetup& s) { s.map = PotentiometerMap().Set(16, 0x1002).Words(); },
                      PotentiometerMap().Words(), true},
        Normalisation{"a blip stays with a motorised throttle",
                      [](GearboxSetup& s) {
                        s.commands = {10248};
                        s.map = PotentiometerMap().Set(16, 0x1002).Words();
                      },
                      PotentiometerMap().Set(16, 0x1002).Words(), false},
        Normalisation{"an on-off switch keeps no downshift intervention",
                      [](GearboxSetup& s) {
                        s.roleTypes[kSwitch] = kOnOffInput;
                        s.commands = {10248};
                        s.map = PotentiometerMap().Set(16, 0x3001).Set(17, 0).Set(18, 65535).Words();
                      },
                      PotentiometerMap().Set(16, 0x0001).Set(17, 0).Set(18, 65535).Words(), true}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// A map that changed while a dialog was open and is no whole map (too short, or with a partial
// gear record) starts the next dialog from the default map instead of being edited past its end.
class BrokenMap : public SetupDialog, public ::testing::WithParamInterface<Words> {};

TEST_P(BrokenMap, StartsTheNextDialogFromTheDefaultMap) {
  Start();
  HostStep([&] {
    Item(kGearboxMap).words = GetParam();
    behaviour->Call("VALSETGEA", kGearboxMap);
    BeginSetting("SETGEA_2");
  });
  Step(PressOk);
  BeginSetting("SETGEA_1");
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(MapWrites()[0], DefaultAnalog());
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_2", "SETGEA_1"));
}

INSTANTIATE_TEST_SUITE_P(Maps, BrokenMap,
                         ::testing::Values(Words{8, 10, 44, 46}, [] {
                           Words partial = PotentiometerMap().Words();
                           partial.resize(partial.size() + 2);
                           partial[0] = static_cast<std::uint16_t>(partial.size() * 2);
                           return partial;
                         }()));

TEST_F(SetupDialog, WithoutASwitchInputOnlyTheGearPageIsShown) {
  GearboxSetup setup;
  setup.roleTypes[kSwitch] = std::nullopt;
  Start(setup);
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(kSheetTabs).Entries(), Wide({L"Gears management"}));
    dialog.Item(IDC_LOW_SPIN).PressDownArrow();
    dialog.Item(IDC_LOW_SPIN).PressUpArrow();
    dialog.Item(IDC_LOW_TRACK).Drag(450);
    dialog.Item(IDC_LOW_TRACK).Release();  // above the high limit
    PressOk(dialog);
  });
  Step([](Ui dialog) { dialog.Item(IDCANCEL).Click(); });
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kLowAboveHigh)) << "the single page is validated on OK too";
  EXPECT_THAT(MapWrites(), IsEmpty());
}

// Without the sheet's tab control the sheet cannot be spread over its frame: the dialog ends at
// once and the action with it.
TEST_F(SetupDialog, WithoutTheSheetsTabControlTheDialogEndsAtOnce) {
  Start();
  platform::SimulateMissingTabControl(true);
  BeginSetting();
  platform::SimulateMissingTabControl(false);
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "the dialog waited for the user";
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
}

TEST_F(SetupDialog, TheDialogShowsTheCaptionAndTheFirstGear) {
  Start();
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Gearbox setting ECU 8");
    EXPECT_EQ(dialog.Item(kSheetTabs).Entries(), Wide({L"Gears management", L"Shift management", L"Switch management",
                                                        L"Upshift intervention", L"Downshift intervention"}));
    EXPECT_EQ(dialog.Item(IDC_GEAR_COUNT).Entries(), Wide({L"01", L"02", L"03", L"04", L"05", L"06"}));
    EXPECT_EQ(dialog.Item(IDC_GEAR_COUNT).Selection(), 4);
    EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Entries(), Wide({L"REVERSE", L"NEUTRAL", L"Gear 1", L"Gear 2", L"Gear 3"}));
    EXPECT_EQ(dialog.Item(IDC_GEAR_NAME).Entries(),
              Wide({L"REVERSE", L"NEUTRAL", L"01", L"02", L"03", L"04", L"05", L"06"}));
    EXPECT_EQ(dialog.Item(IDC_GEAR_NAME).Selection(), 0);
    EXPECT_EQ(dialog.Item(IDC_LOW_VALUE).Text(), L"100");
    EXPECT_EQ(dialog.Item(IDC_HIGH_VALUE).Text(), L"400");
    EXPECT_EQ(dialog.Item(IDC_LOW_TRACK).Position(), 100);
    dialog.Item(IDC_GEAR_TABS).ClickTab(3);
    EXPECT_EQ(dialog.Item(IDC_GEAR_NAME).Selection(), 3);
    EXPECT_EQ(dialog.Item(IDC_HIGH_TRACK).Position(), 1900);
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting();
}

TEST_F(SetupDialog, MoreGearsSpanTheRangeAndAreNamedAfterThePreviousGear) {
  GearboxSetup setup;
  setup.maxGears = 8;
  Words written = RunDialog(setup, [](Ui dialog) {
    dialog.Item(IDC_GEAR_COUNT).Choose(6);
    EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Entries(),
              Wide({L"REVERSE", L"NEUTRAL", L"Gear 1", L"Gear 2", L"Gear 3", L"Gear 4", L"Gear 5"}));
    EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Selection(), 0) << "the current gear stays";
  });
  EXPECT_EQ(written, PotentiometerMap().Gear(0, 5000, 0, 0x8004).Gear(0, 5000, 0, 0x8005).Words());
}

// Whatever the descriptor allows, the dialog offers no more gears than a map holds (32767 words).
TEST_F(SetupDialog, OffersNoMoreGearsThanAMapHolds) {
  GearboxSetup setup;
  setup.maxGears = 9000;
  Words written = RunDialog(setup, [](Ui dialog) {
    ASSERT_EQ(dialog.Item(IDC_GEAR_COUNT).Entries().size(), 8175u);
    dialog.Item(IDC_GEAR_COUNT).Choose(8174);
  });
  EXPECT_EQ(written.size(), 32765u);
  EXPECT_EQ(written[0], 65530);
}

// The descriptor's maximum gear count as the gear page offers it: that many counts (no more than a
// map holds) and names up to that forward gear, whose code the dialog writes as it is. A maximum
// that no gear list can have (none, or more forward gears than a 16-bit name code numbers) makes
// the descriptor unusable: the setting is refused with 17014 before any dialog opens.
struct GearMaximum {
  std::int32_t maximum;
  const wchar_t* lastName;  // of the name list; none: the descriptor is refused
  friend void PrintTo(const GearMaximum& c, std::ostream* os) { *os << "maximum " << c.maximum; }
};

class MaximumGearCount : public SetupDialog, public ::testing::WithParamInterface<GearMaximum> {};

TEST_P(MaximumGearCount, SetsTheCountsAndNamesOfTheGearPage) {
  const GearMaximum& c = GetParam();
  GearboxSetup setup;
  setup.maxGears = c.maximum;
  bool opened = false;
  Words written = RunDialog(setup, [&](Ui dialog) {
    opened = true;
    const auto most = static_cast<std::size_t>(std::min(c.maximum, 8175));
    const std::vector<CString> names = dialog.Item(IDC_GEAR_NAME).Entries();
    EXPECT_EQ(dialog.Item(IDC_GEAR_COUNT).Entries().size(), most);
    EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Entries().size(), std::min<std::size_t>(most, 5));
    ASSERT_EQ(names.size(), static_cast<std::size_t>(c.maximum) + 2);
    EXPECT_EQ(names.back(), c.lastName);
    dialog.Item(IDC_GEAR_NAME).Choose(c.lastName);
    EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Entries()[0], CString(L"Gear ") + std::to_wstring(c.maximum).c_str());
  });
  if (!c.lastName) {
    EXPECT_FALSE(opened);
    EXPECT_THAT(BoxTexts(), ElementsAre(std::string("ECU 8\n") + kMajorError));
    EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
    EXPECT_THAT(MapWrites(), IsEmpty());
    EXPECT_EQ(written, setup.map);
    return;
  }
  ASSERT_TRUE(opened);
  // Cut to the maximum, the first gear named the last forward gear.
  GearboxMap expected = PotentiometerMap();
  expected.gears.resize(std::min<std::size_t>(expected.gears.size(), static_cast<std::size_t>(c.maximum)));
  expected.gears[0][3] = static_cast<std::uint16_t>(0x8000 + c.maximum);
  EXPECT_EQ(written, expected.Words());
  EXPECT_THAT(Rows(), Not(Contains(Line(18030)))) << "the check takes the name the dialog offered";
}

INSTANTIATE_TEST_SUITE_P(Descriptors, MaximumGearCount,
                         ::testing::Values(GearMaximum{1, L"01"}, GearMaximum{2, L"02"}, GearMaximum{32767, L"32767"},
                                           GearMaximum{0, nullptr}, GearMaximum{-1, nullptr},
                                           GearMaximum{std::numeric_limits<std::int32_t>::min(), nullptr},
                                           GearMaximum{32768, nullptr},
                                           GearMaximum{std::numeric_limits<std::int32_t>::max(), nullptr}),
                         [](const auto& param) {
                           return (param.param.lastName ? "Usable" : "Refused") + std::to_string(param.index);
                         });

// The name one step after the last forward gear would be no gear name: it stays the last one.
TEST_F(SetupDialog, ANewGearAfterTheLastForwardGearKeepsTheLastName) {
  GearboxSetup setup;
  setup.map = PotentiometerMap().Set(84, 0x8006).Words();
  Words written = RunDialog(setup, [](Ui dialog) { dialog.Item(IDC_GEAR_COUNT).Choose(5); });
  EXPECT_EQ(written, GearboxMap(PotentiometerMap()).Set(84, 0x8006).Gear(0, 5000, 0, 0x8006).Words());
}

TEST_F(SetupDialog, AfterNeutralComesGearOne) {
  GearboxSetup setup;
  GearboxMap two = PotentiometerMap();
  two.gears.resize(2);
  setup.map = two.Words();
  Start(setup);
  Step([](Ui dialog) {
    dialog.Item(IDC_GEAR_COUNT).Choose(2);
    EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Entries(), Wide({L"REVERSE", L"NEUTRAL", L"Gear 1"}));
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting();
}

TEST_F(SetupDialog, FewerGearsDropTheLastOnesAndTheCurrentGearFollows) {
  Words written = RunDialog({}, [](Ui dialog) {
    dialog.Item(IDC_GEAR_TABS).ClickTab(4);
    dialog.Item(IDC_GEAR_COUNT).Choose(2);
    EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Entries(), Wide({L"REVERSE", L"NEUTRAL", L"Gear 1"}));
    EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Selection(), 2);
    EXPECT_EQ(dialog.Item(IDC_LOW_VALUE).Text(), L"1000");
  });
  GearboxMap three = PotentiometerMap();
  three.gears.resize(3);
  EXPECT_EQ(written, three.Words());
}

TEST_F(SetupDialog, TheNameAndTheLimitsOfTheCurrentGear) {
  Words written = RunDialog({}, [](Ui dialog) {
    dialog.Item(IDC_GEAR_TABS).ClickTab(2);
    dialog.Item(IDC_GEAR_NAME).Choose(L"05");
    EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Entries()[2], L"Gear 5");
    dialog.Item(IDC_LOW_TRACK).Drag(950);
    dialog.Item(IDC_LOW_TRACK).Release();
    EXPECT_EQ(dialog.Item(IDC_LOW_VALUE).Text(), L"950");
    dialog.Item(IDC_HIGH_SPIN).PressUpArrow();
    dialog.Item(IDC_HIGH_SPIN).PressUpArrow();
    dialog.Item(IDC_LOW_SPIN).PressDownArrow();
    EXPECT_EQ(dialog.Item(IDC_HIGH_VALUE).Text(), L"1402");
    EXPECT_EQ(dialog.Item(IDC_HIGH_TRACK).Position(), 1402);
    EXPECT_EQ(dialog.Item(IDC_LOW_TRACK).Position(), 949);
  });
  EXPECT_EQ(written, GearboxMap(PotentiometerMap()).Set(73, 949).Set(74, 1402).Set(76, 0x8005).Words());
}

TEST_F(SetupDialog, TheArrowsStopAtTheEndsOfTheRange) {
  GearboxSetup setup;
  setup.map = GearboxMap(PotentiometerMap()).Set(65, 0).Set(66, 5000).Words();
  Words written = RunDialog(setup, [](Ui dialog) {
    dialog.Item(IDC_LOW_SPIN).PressDownArrow();
    dialog.Item(IDC_HIGH_SPIN).PressUpArrow();
  });
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_EQ(written, setup.map);
}

TEST_F(SetupDialog, ACalculatedInputsLimitsShowTheHostsText) {
  GearboxSetup setup;
  setup.roleTypes[kPosition] = kCalculated;
  Start(setup);
  Item(kRoles[kPosition] + "_SRC").formats[100] = "1.0 %";
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_LOW_VALUE).Text(), L"1.0 %");
    EXPECT_EQ(dialog.Item(IDC_HIGH_VALUE).Text(), L"400");
    EXPECT_EQ(dialog.Item(IDC_LOW_TRACK).Snapshot().find("range=0..10000") != std::string::npos, true);
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting();
}

// A gear whose high limit is below its low limit cannot be left: not to another gear, not by
// another gear count, not to another page, not by OK. The focus goes to its low limit.
TEST_F(SetupDialog, AGearWithItsLimitsInvertedCannotBeLeft) {
  Start();
  Step([&](Ui dialog) {
    dialog.Item(IDC_LOW_TRACK).Drag(450);
    dialog.Item(IDC_LOW_TRACK).Release();
    struct Leaving {
      const char* how;
      std::function<void()> leave;
    };
    const Leaving leavings[] = {{"another gear", [&] { dialog.Item(IDC_GEAR_TABS).ClickTab(1); }},
                                {"another count", [&] { dialog.Item(IDC_GEAR_COUNT).Choose(2); }},
                                {"another page", [&] { ShowPage(dialog, kShiftPage); }},
                                {"OK", [&] { PressOk(dialog); }}};
    for (const Leaving& leaving : leavings) {
      desktop.ClearBoxes();
      dialog.Item(IDC_GEAR_NAME).Choose(0);  // the focus elsewhere
      leaving.leave();
      EXPECT_THAT(BoxTexts(), ElementsAre(kLowAboveHigh)) << leaving.how;
      EXPECT_TRUE(dialog.Item(IDC_LOW_TRACK).HasFocus()) << leaving.how;
      EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Selection(), 0) << leaving.how;
      EXPECT_EQ(dialog.Item(IDC_GEAR_COUNT).Selection(), 4) << leaving.how;
      EXPECT_EQ(dialog.Item(kSheetTabs).Selection(), kGearPage) << leaving.how;
      EXPECT_EQ(desktop.Boxes()[0].type & MB_ICONMASK, MB_ICONERROR);
    }
    EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Entries().size(), 5u);
    dialog.Item(IDC_HIGH_TRACK).Drag(450);
    dialog.Item(IDC_HIGH_TRACK).Release();
    desktop.ClearBoxes();
    PressOk(dialog);
  });
  BeginSetting();
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_EQ(MapWrites(), std::vector<Words>{GearboxMap(PotentiometerMap()).Set(65, 450).Set(66, 450).Words()});
}

struct ShiftEntry {
  int edit;
  const wchar_t* text;
  const char* message;  // nullptr: accepted
};

class ShiftPage : public SetupDialog, public ::testing::WithParamInterface<ShiftEntry> {};

// Each value is accepted up to its largest value; one more keeps the page, with the focus on it.
TEST_P(ShiftPage, RefusesValuesAboveTheirLimit) {
  const ShiftEntry& entry = GetParam();
  Start();
  Step([&](Ui dialog) {
    ShowPage(dialog, kShiftPage);
    dialog.Item(entry.edit).Type(entry.text);
    ShowPage(dialog, kGearPage);
    if (entry.message) {
      EXPECT_EQ(dialog.Item(kSheetTabs).Selection(), kShiftPage);
      EXPECT_TRUE(dialog.Item(entry.edit).HasFocus());
      dialog.Item(IDCANCEL).Click();
    } else {
      EXPECT_EQ(dialog.Item(kSheetTabs).Selection(), kGearPage);
      PressOk(dialog);
    }
  });
  BeginSetting();
  if (entry.message) {
    EXPECT_THAT(BoxTexts(), ElementsAre(entry.message));
    EXPECT_THAT(MapWrites(), IsEmpty());
  } else {
    EXPECT_THAT(BoxTexts(), IsEmpty());
    ASSERT_THAT(MapWrites(), SizeIs(1));
    const std::size_t word = entry.edit == IDC_GAP_TIME ? 12 : entry.edit == IDC_DOWNSHIFT_RPM ? 13
                             : entry.edit == IDC_UPSHIFT_RPM ? 14 : 15;
    EXPECT_EQ(MapWrites()[0], PotentiometerMap().Set(word, static_cast<std::uint16_t>(std::stoi(entry.text))).Words());
  }
}

const char* const kRpm = "Minimum RPM value out of limits";
INSTANTIATE_TEST_SUITE_P(
    Limits, ShiftPage,
    ::testing::Values(ShiftEntry{IDC_GAP_TIME, L"10000", nullptr},
                      ShiftEntry{IDC_GAP_TIME, L"10001", "Minimum blanking time between two positions out of limits"},
                      ShiftEntry{IDC_DOWNSHIFT_RPM, L"60000", nullptr}, ShiftEntry{IDC_DOWNSHIFT_RPM, L"60001", kRpm},
                      ShiftEntry{IDC_UPSHIFT_RPM, L"60000", nullptr}, ShiftEntry{IDC_UPSHIFT_RPM, L"60001", kRpm},
                      ShiftEntry{IDC_ACCELERATOR, L"1000", nullptr},
                      ShiftEntry{IDC_ACCELERATOR, L"1001", "Minimum accelerator position value out of limits"}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(SetupDialog, TheShiftPageTestsItsValuesInOrderAndWantsNumbers) {
  Start();
  Step([](Ui dialog) {
    ShowPage(dialog, kShiftPage);
    EXPECT_EQ(dialog.Item(IDC_GAP_TIME).Text(), L"200");
    dialog.Item(IDC_ACCELERATOR).Type(L"2000");
    dialog.Item(IDC_UPSHIFT_RPM).Type(L"70000");
    ShowPage(dialog, kGearPage);
    EXPECT_TRUE(dialog.Item(IDC_UPSHIFT_RPM).HasFocus());
    dialog.Item(IDC_UPSHIFT_RPM).Type(L"");
    PressOk(dialog);
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kRpm, kRpm)) << "an empty edit is out of range too";
}

struct SwitchOffer {
  const char* what;
  std::uint16_t inputType;
  std::int32_t optionBits;
  std::uint16_t word16;
  std::vector<CString> entries;
  int selection;
  const wchar_t* kind;
};

class SwitchTypes : public SetupDialog, public ::testing::WithParamInterface<SwitchOffer> {};

TEST_P(SwitchTypes, AreOfferedByTheInputKindAndTheMachinesOptions) {
  const SwitchOffer& offer = GetParam();
  GearboxSetup setup;
  setup.roleTypes[kSwitch] = offer.inputType;
  setup.optionBits = offer.optionBits;
  setup.map = PotentiometerMap().Set(16, offer.word16).Words();
  Start(setup);
  Item(kRoles[kSwitch] + "_SRC").label = "Throttle speed";
  Step([&](Ui dialog) {
    ShowPage(dialog, kSwitchPage);
    EXPECT_EQ(dialog.Item(IDC_SWITCH_TYPE).Entries(), offer.entries);
    EXPECT_EQ(dialog.Item(IDC_SWITCH_TYPE).Selection(), offer.selection);
    EXPECT_EQ(dialog.Item(IDC_SWITCH_TYPE_LABEL).Text(),
              CString(L"Type of switch selection (availiable from the ") + offer.kind + L" input selected)");
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SwitchTypes,
    ::testing::Values(
        SwitchOffer{"analog input", kAnalogInput, 0xFC7F, 0x0002, {L"Analog switch"}, 0, L"analog"},
        SwitchOffer{"logic input", 768, 0xFC7F, 0x0001, {L"On-Off switch"}, 0, L"logic"},
        SwitchOffer{"mixed input, analog chosen", 1280, 0xFC7F, 0x0002, {L"On-Off switch", L"Analog switch"}, 1,
                    L"mixed"},
        SwitchOffer{"transmission input, on-off chosen", kOnOffInput, 0xFC7F, 0x0001,
                    {L"On-Off switch", L"Analog switch"}, 0, L"transmission"},
        SwitchOffer{"the machine has no analog switch", 1280, 0xFC7D, 0x0001, {L"On-Off switch"}, 0, L"mixed"},
        SwitchOffer{"calculated input: its source variable", kCalculated, 0xFC7F, 0x0002, {L"Throttle speed"}, 0,
                    L"calculated"}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

GearboxSetup TransmissionSwitch() {
  GearboxSetup setup;
  setup.roleTypes[kSwitch] = kOnOffInput;
  setup.commands = {10248};
  setup.map = PotentiometerMap().Set(16, 0x3002).Words();
  return setup;
}

TEST_F(SetupDialog, AnOnOffSwitchHasNoLevels) {
  Words written = RunDialog(TransmissionSwitch(), [](Ui dialog) {
    ShowPage(dialog, kSwitchPage);
    EXPECT_TRUE(dialog.Item(IDC_UP_LEVEL_TRACK).Enabled());
    dialog.Item(IDC_SWITCH_TYPE).Choose(L"On-Off switch");
    for (int id : {IDC_UP_LEVEL_TRACK, IDC_UP_LEVEL_SPIN, IDC_UP_LEVEL_VALUE, IDC_DOWN_LEVEL_TRACK, IDC_DOWN_LEVEL_SPIN,
                   IDC_DOWN_LEVEL_VALUE})
      EXPECT_FALSE(dialog.Item(id).Enabled()) << id;
    EXPECT_EQ(dialog.Item(IDC_UP_LEVEL_VALUE).Text(), L"");
    EXPECT_EQ(dialog.Item(IDC_DOWN_LEVEL_TRACK).Position(), 0);
    ShowPage(dialog, kDownshiftPage);
    EXPECT_FALSE(dialog.Item(IDC_DOWN_THROTTLE_BLIP).Enabled());
    EXPECT_FALSE(dialog.Item(IDC_DOWN_CUT_IGNITION).Enabled());
  });
  EXPECT_EQ(written, PotentiometerMap().Set(16, 0x0001).Set(17, 0).Set(18, 65535).Words());
}

TEST_F(SetupDialog, AnAnalogSwitchAgainHasItsLevelsInTheSwitchRange) {
  Words written = RunDialog(TransmissionSwitch(), [](Ui dialog) {
    ShowPage(dialog, kSwitchPage);
    dialog.Item(IDC_SWITCH_TYPE).Choose(L"On-Off switch");
    dialog.Item(IDC_SWITCH_TYPE).Choose(L"Analog switch");
    EXPECT_TRUE(dialog.Item(IDC_DOWN_LEVEL_SPIN).Enabled());
    EXPECT_EQ(dialog.Item(IDC_UP_LEVEL_VALUE).Text(), L"5000");
    EXPECT_EQ(dialog.Item(IDC_DOWN_LEVEL_VALUE).Text(), L"0");
  });
  EXPECT_EQ(written, PotentiometerMap().Set(16, 0x0002).Set(17, 0).Set(18, 5000).Words());
}

TEST_F(SetupDialog, TheSwitchLevels) {
  GearboxSetup setup;
  setup.roleTypes[kSwitch] = kCalculated;
  Start(setup);
  Item(kRoles[kSwitch] + "_SRC").formats[2999] = "29.99 deg/s";
  Step([](Ui dialog) {
    ShowPage(dialog, kSwitchPage);
    EXPECT_EQ(dialog.Item(IDC_UP_LEVEL_TRACK).Position(), 3000);
    dialog.Item(IDC_UP_LEVEL_SPIN).PressDownArrow();
    EXPECT_EQ(dialog.Item(IDC_UP_LEVEL_VALUE).Text(), L"29.99 deg/s");
    dialog.Item(IDC_DOWN_LEVEL_TRACK).Drag(8000);
    dialog.Item(IDC_DOWN_LEVEL_TRACK).Release();
    dialog.Item(IDC_DOWN_LEVEL_SPIN).PressUpArrow();
    EXPECT_EQ(dialog.Item(IDC_DOWN_LEVEL_VALUE).Text(), L"8001");
    PressOk(dialog);
  });
  BeginSetting();
  EXPECT_EQ(MapWrites(), std::vector<Words>{PotentiometerMap().Set(17, 8001).Set(18, 2999).Words()});
}

TEST_F(SetupDialog, UpshiftInterventionsAndAllTheProgrammedTime) {
  Words written = RunDialog({}, [](Ui dialog) {
    ShowPage(dialog, kUpshiftPage);
    EXPECT_FALSE(dialog.Item(IDC_UP_WHOLE_TIME).Enabled());
    dialog.Item(IDC_UP_CUT_IGNITION).Click();
    dialog.Item(IDC_UP_CUT_INJECTION).Click();
    EXPECT_TRUE(dialog.Item(IDC_UP_WHOLE_TIME).Enabled());
    dialog.Item(IDC_UP_WHOLE_TIME).Click();
    dialog.Item(IDC_UP_CUT_INJECTION).Click();
    EXPECT_EQ(dialog.Item(IDC_UP_WHOLE_TIME).Checked(), BST_CHECKED) << "another intervention is left";
    dialog.Item(IDC_UP_MODIFY_IGNITION).Click();
  });
  EXPECT_EQ(written, PotentiometerMap().Set(16, 0x4C02).Words());
}

TEST_F(SetupDialog, ClearingTheLastUpshiftInterventionClearsAllTheProgrammedTime) {
  RunDialog({}, [](Ui dialog) {
    ShowPage(dialog, kUpshiftPage);
    dialog.Item(IDC_UP_CUT_IGNITION).Click();
    dialog.Item(IDC_UP_WHOLE_TIME).Click();
    dialog.Item(IDC_UP_CUT_IGNITION).Click();
    EXPECT_FALSE(dialog.Item(IDC_UP_WHOLE_TIME).Enabled());
    EXPECT_EQ(dialog.Item(IDC_UP_WHOLE_TIME).Checked(), BST_UNCHECKED);
  });
  EXPECT_THAT(MapWrites(), IsEmpty());
}

TEST_F(SetupDialog, AGapTimeOf0KeepsAllTheProgrammedTimeDisabled) {
  Words written = RunDialog({}, [](Ui dialog) {
    ShowPage(dialog, kShiftPage);
    dialog.Item(IDC_GAP_TIME).Type(L"0");
    ShowPage(dialog, kUpshiftPage);
    dialog.Item(IDC_UP_MODIFY_IGNITION).Click();
    EXPECT_FALSE(dialog.Item(IDC_UP_WHOLE_TIME).Enabled());
  });
  EXPECT_EQ(written, PotentiometerMap().Set(12, 0).Set(16, 0x0402).Words());
}

TEST_F(SetupDialog, InterventionsTheMachineDoesNotOfferAreDisabled) {
  GearboxSetup setup;
  setup.optionBits = 0x8003;
  Start(setup);
  Step([](Ui dialog) {
    ShowPage(dialog, kUpshiftPage);
    EXPECT_FALSE(dialog.Item(IDC_UP_CUT_IGNITION).Enabled());
    EXPECT_FALSE(dialog.Item(IDC_UP_MODIFY_IGNITION).Enabled());
    EXPECT_TRUE(dialog.Item(IDC_UP_CUT_INJECTION).Enabled());
    dialog.Item(IDC_UP_CUT_INJECTION).Click();
    EXPECT_FALSE(dialog.Item(IDC_UP_WHOLE_TIME).Enabled());
    ShowPage(dialog, kDownshiftPage);
    EXPECT_FALSE(dialog.Item(IDC_DOWN_CUT_IGNITION).Enabled());
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting();
}

// The blip is offered with an analog switch, the machine's option and a motorised throttle.
TEST_F(SetupDialog, DownshiftInterventionsWithAMotorisedThrottle) {
  GearboxSetup throttle;
  throttle.commands = {4106, 4107, 10249};
  Words written = RunDialog(throttle, [](Ui dialog) {
    ShowPage(dialog, kDownshiftPage);
    EXPECT_TRUE(dialog.Item(IDC_DOWN_THROTTLE_BLIP).Enabled());
    dialog.Item(IDC_DOWN_THROTTLE_BLIP).Click();
    dialog.Item(IDC_DOWN_CUT_IGNITION).Click();
  });
  EXPECT_EQ(written, PotentiometerMap().Set(16, 0x3002).Words());
}

TEST_F(SetupDialog, WithoutAMotorisedThrottleNoBlipIsOffered) {
  Start();
  Step([](Ui dialog) {
    ShowPage(dialog, kDownshiftPage);
    EXPECT_FALSE(dialog.Item(IDC_DOWN_THROTTLE_BLIP).Enabled());
    EXPECT_TRUE(dialog.Item(IDC_DOWN_CUT_IGNITION).Enabled());
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting();
}

// OK writes exactly the edited map, in one request, after every page has been left once.
TEST_F(SetupDialog, OkWritesExactlyTheEditsOfEveryPage) {
  Words written = RunDialog({}, [](Ui dialog) {
    dialog.Item(IDC_GEAR_TABS).ClickTab(1);
    dialog.Item(IDC_HIGH_TRACK).Drag(950);
    dialog.Item(IDC_HIGH_TRACK).Release();
    ShowPage(dialog, kShiftPage);
    dialog.Item(IDC_DOWNSHIFT_RPM).Type(L"2500");
    ShowPage(dialog, kSwitchPage);
    dialog.Item(IDC_DOWN_LEVEL_SPIN).PressUpArrow();
    ShowPage(dialog, kUpshiftPage);
    dialog.Item(IDC_UP_CUT_IGNITION).Click();
    ShowPage(dialog, kDownshiftPage);
    dialog.Item(IDC_DOWN_CUT_IGNITION).Click();
    ShowPage(dialog, kShiftPage);
    dialog.Item(IDC_GAP_TIME).Type(L"300");  // left only by OK
  });
  EXPECT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(written,
            PotentiometerMap().Set(70, 950).Set(13, 2500).Set(17, 1001).Set(16, 0x2802).Set(12, 300).Words());
}

struct HelpCase {
  int page;  // -1: a control of the dialog itself
  int control;
  const char* starts;
};

class ContextHelp : public SetupDialog, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(ContextHelp, ShowsTheTextOfTheControl) {
  Start();
  Step([](Ui dialog) {
    if (GetParam().page >= 0) ShowPage(dialog, GetParam().page);
    EXPECT_TRUE(dialog.Item(GetParam().control).PressF1());
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting();
  ASSERT_THAT(desktop.HelpPopups(), SizeIs(1));
  EXPECT_EQ(desktop.HelpPopups()[0].text.rfind(GetParam().starts, 0), 0u) << desktop.HelpPopups()[0].text;
}

const char* const kLimitsHelp = "Set for each gear the minimum and maximum positions\n - of gearbox pot tensions";
const char* const kUpshiftRpmHelp = "Set the engine RPM below which no intervention is allowed when upshifting";
const char* const kDownshiftRpmHelp = "Set the engine RPM below which no intervention is allowed when downshifting";
const char* const kGeneralHelp = "Use context help to get tuning details.";
INSTANTIATE_TEST_SUITE_P(
    Controls, ContextHelp,
    ::testing::Values(
        HelpCase{kGearPage, IDC_GEAR_TABS, "Select the gear to configure by clicking"},
        HelpCase{kGearPage, IDC_GEAR_COUNT, "Select the number of gears of your gearbox"},
        HelpCase{kGearPage, IDC_GEAR_COUNT_LABEL, "Select the number of gears of your gearbox"},
        HelpCase{kGearPage, IDC_GEAR_NAME, "Set for this gear its display name."},
        HelpCase{kGearPage, IDC_GEAR_NAME_LABEL, "Set for this gear its display name."},
        HelpCase{kGearPage, IDC_LOW_VALUE, kLimitsHelp}, HelpCase{kGearPage, IDC_HIGH_VALUE, kLimitsHelp},
        HelpCase{kGearPage, IDC_LOW_LABEL, kLimitsHelp}, HelpCase{kGearPage, IDC_HIGH_LABEL, kLimitsHelp},
        HelpCase{kGearPage, IDC_LOW_SPIN, kLimitsHelp}, HelpCase{kGearPage, IDC_LOW_TRACK, kLimitsHelp},
        HelpCase{kGearPage, IDC_LOW_GROUP, kLimitsHelp}, HelpCase{kGearPage, IDC_HIGH_GROUP, kLimitsHelp},
        HelpCase{kGearPage, IDC_HIGH_TRACK, kLimitsHelp}, HelpCase{kGearPage, IDC_HIGH_SPIN, kLimitsHelp},
        HelpCase{kGearPage, IDC_RECORD_GEARS, "To fill automatically the gears positions"},
        HelpCase{kGearPage, IDC_RECORD_LABEL, "To fill automatically the gears positions"},
        HelpCase{kGearPage, IDC_GEAR_EXPLANATION, kGeneralHelp},
        HelpCase{kShiftPage, IDC_UPSHIFT_RPM, kUpshiftRpmHelp},
        HelpCase{kShiftPage, IDC_UPSHIFT_RPM_LABEL, kUpshiftRpmHelp},
        HelpCase{kShiftPage, IDC_DOWNSHIFT_RPM, kDownshiftRpmHelp},
        HelpCase{kShiftPage, IDC_DOWNSHIFT_RPM_LABEL, kDownshiftRpmHelp},
        HelpCase{kShiftPage, IDC_ACCELERATOR, "Set the accelerator position"},
        HelpCase{kShiftPage, IDC_ACCELERATOR_LABEL, "Set the accelerator position"},
        HelpCase{kShiftPage, IDC_GAP_TIME, "Set the time in milliseconds below which no new gear shift"},
        HelpCase{kShiftPage, IDC_GAP_TIME_LABEL, "Set the time in milliseconds below which no new gear shift"},
        HelpCase{kShiftPage, IDC_GAP_TIME_NOTE, kGeneralHelp},
        HelpCase{kSwitchPage, IDC_SWITCH_TYPE, "Select the switch type set on your gearbox."},
        HelpCase{kSwitchPage, IDC_SWITCH_TYPE_LABEL, "Select the switch type set on your gearbox."},
        HelpCase{kSwitchPage, IDC_UP_LEVEL_GROUP, "Select the up changing measurement input switch limit"},
        HelpCase{kSwitchPage, IDC_UP_LEVEL_LABEL, "Select the up changing measurement input switch limit"},
        HelpCase{kSwitchPage, IDC_DOWN_LEVEL_TRACK, "Select the down changing measurement input switch limit"},
        HelpCase{kSwitchPage, IDC_DOWN_LEVEL_LABEL, "Select the down changing measurement input switch limit"},
        HelpCase{kUpshiftPage, IDC_UP_CUT_IGNITION, kGeneralHelp},
        HelpCase{kDownshiftPage, IDC_DOWN_CUT_IGNITION, kGeneralHelp}, HelpCase{-1, IDOK, kGeneralHelp},
        HelpCase{-1, IDC_SETUP_GROUP, kGeneralHelp}),
    [](const auto& param) { return "Control" + std::to_string(param.param.control); });

TEST_F(SetupDialog, HelpAppearsWhereTheMouseIs) {
  Start();
  Step([](Ui dialog) {
    dialog.Item(IDC_RECORD_GEARS).PressF1();
    dialog.Item(IDC_GEAR_COUNT).PressF1();
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting();
  ASSERT_THAT(desktop.HelpPopups(), SizeIs(2));
  EXPECT_NE(desktop.HelpPopups()[0].x, desktop.HelpPopups()[1].x);
  EXPECT_GT(desktop.HelpPopups()[0].y, desktop.HelpPopups()[1].y) << "the button lies below the list";
}

}  // namespace
}  // namespace gearbox_test
