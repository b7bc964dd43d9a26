// Which set-up dialog the setting action opens for each kind of gearbox and the user's rights,
// and the pages and controls a person finds in it.
#include <gmock/gmock.h>

#include "paddle_resource.h"
#include "ratio_resource.h"
#include "restricted_resource.h"
#include "setup_resource.h"
#include "variant_fixture.h"

namespace gearbox_test {
namespace {

// Two table-driven suites open the set-up dialog for a given machine and right. The first compares
// the caption, the group box and the tab names, brings each page to the front and then looks for
// controls that must or must not be there. The second opens a list on a page, moves its highlight
// and closes it, and expects the stored entry again. In both, the checks on the dialog run in a
// user step queued before BeginSetting, and no message box may appear.
struct KindCase {
  const char* what;
  GearboxSetup setup;
  std::int32_t right;
  int group;  // the dialog's group box, which tells the templates apart
  // Compared as a whole, so names, number and order of the tabs all have to match.
  std::vector<CString> pages;
  std::vector<int> controls;  // found in the sheet
  std::vector<int> missing;   // not found
};

GearboxSetup Without(GearboxSetup setup, int role) {
  // The set-up was passed by value, so the caller's copy keeps its role. The role has to be a
  // valid index: the cast would turn a negative one into a huge number.
  setup.roleTypes[static_cast<std::size_t>(role)] = std::nullopt;
  return setup;
}

const std::vector<CString> kPaddlePages = {L"Manage gears",       L"Manage shift",     L"Manage lever",
                                           L"Mid Neutral",        L"Manage downshift", L"Manage upshift",
                                           L"Compressor pressure"};

std::vector<CString> Except(std::vector<CString> pages, const CString& page) {
  // Takes out every equal name and keeps the order of the rest; a misspelt name removes nothing,
  // and the page comparison then fails. Without Manage lever six pages remain, and Mid Neutral
  // moves from index 3 to 2.
  std::erase(pages, page);
  return pages;
}

class SetupKinds : public VariantTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SetupKinds, OpenTheirDialogWithTheirPages) {
  const KindCase& c = GetParam();
  Start(c.setup);
  Rights(c.right);
  // The checks on the dialog sit inside the step, so if no dialog opened none of them would run
  // and none could fail. This flag turns that case into a failure.
  bool opened = false;
  Step([&](Ui dialog) {
    opened = true;
    EXPECT_EQ(dialog.Text(), L"Gearbox setting ECU 8");
    // The caption above is the same for each kind, so the group box is what shows that the right
    // template was opened.
    EXPECT_TRUE(dialog.Item(c.group).Exists());
    EXPECT_EQ(Pages(dialog), c.pages);
    // An MFC property page creates its controls when it is first shown. Without this round the
    // controls of later pages would not be found, and the checks for missing ones would pass
    // without proving anything.
    for (std::size_t page = 0; page < c.pages.size(); ++page) ShowPage(dialog, static_cast<int>(page));
    for (int id : c.controls) EXPECT_TRUE(dialog.Item(id).Exists()) << id;
    for (int id : c.missing) EXPECT_FALSE(dialog.Item(id).Exists()) << id;
  });
  BeginSetting(kAction);
  EXPECT_TRUE(opened);
  EXPECT_THAT(BoxTexts(), ::testing::IsEmpty());
}

// Rows built with Without show that a page goes with its role: no kSwitch, no lever page; no
// kCompressor, no pressure page. SpeedRatioRestricted expects the same two pages as SpeedRatio
// although the right is 0. The what text becomes the test name, so it has to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    GearboxKinds, SetupKinds,
    ::testing::Values(KindCase{"RestrictedPotentiometer",
                               GearboxSetup{},
                               0,
                               IDC_SETUP_GROUP,
                               {L"Gears management", L"Switch management"},
                               {IDC_CLI_GEAR_TABS, IDC_CLI_LOW_TRACK, IDC_CLI_UP_LEVEL_TRACK},
                               {IDC_GEAR_COUNT, IDC_GEAR_NAME, IDC_SWITCH_TYPE}},
                      KindCase{"RestrictedPotentiometerWithoutLever",
                               Without(GearboxSetup{}, kSwitch),
                               0,
                               IDC_SETUP_GROUP,
                               {L"Gears management"},
                               {IDC_CLI_GEAR_TABS},
                               {IDC_CLI_UP_LEVEL_TRACK}},
                      KindCase{"FullPaddleShift",
                               PaddleSetup(),
                               1,
                               IDC_GPD_GROUP,
                               kPaddlePages,
                               {IDC_GPD_GEAR_COUNT, IDC_GPD_GEAR_NAME, IDC_GPD_RATIO_TRACK, IDC_GPD_SWITCH_TYPE,
                                IDC_GPD_WAIT_TIME, IDC_GPD_MID_NEUTRAL, IDC_GPD_DOWN_MAX_RPM, IDC_GPD_UP_DELAY,
                                IDC_GPD_START_TRACK},
                               {IDC_CLI_GPD_GEAR_TABS}},
                      KindCase{"FullPaddleShiftWithoutLever",
                               Without(PaddleSetup(), kSwitch),
                               1,
                               IDC_GPD_GROUP,
                               Except(kPaddlePages, L"Manage lever"),
                               {IDC_GPD_WAIT_TIME},
                               {IDC_GPD_SWITCH_TYPE}},
                      KindCase{"FullPaddleShiftWithoutCompressor",
                               Without(PaddleSetup(), kCompressor),
                               1,
                               IDC_GPD_GROUP,
                               Except(kPaddlePages, L"Compressor pressure"),
                               {IDC_GPD_SWITCH_TYPE},
                               {IDC_GPD_START_TRACK}},
                      KindCase{"RestrictedPaddleShift",
                               PaddleSetup(),
                               0,
                               IDC_GPD_GROUP,
                               {L"Manage gears", L"Manage lever"},
                               {IDC_CLI_GPD_GEAR_TABS, IDC_CLI_GPD_RATIO_TRACK, IDC_CLI_GPD_UP_LEVEL_TRACK},
                               {IDC_GPD_GEAR_COUNT, IDC_GPD_GEAR_NAME, IDC_GPD_WAIT_TIME, IDC_GPD_SWITCH_TYPE}},
                      KindCase{"RestrictedPaddleShiftWithoutLever",
                               Without(PaddleSetup(), kSwitch),
                               0,
                               IDC_GPD_GROUP,
                               {L"Manage gears"},
                               {IDC_CLI_GPD_GEAR_TABS},
                               {IDC_CLI_GPD_UP_LEVEL_TRACK}},
                      KindCase{"SpeedRatio",
                               RatioSetup(),
                               1,
                               IDC_GST_GROUP,
                               {L"Speeds management", L"Gears management"},
                               {IDC_GST_VEHICLE_SPEED, IDC_GST_GEAR_COUNT, IDC_GST_GEAR_NAME, IDC_GST_RATIO_TRACK,
                                IDC_GST_TOLERANCE_SPIN_1, IDC_GST_NEW_POSITION_TIME},
                               {IDC_GEAR_COUNT}},
                      KindCase{"SpeedRatioRestricted",
                               RatioSetup(),
                               0,
                               IDC_GST_GROUP,
                               {L"Speeds management", L"Gears management"},
                               {IDC_GST_GEAR_COUNT, IDC_GST_GEAR_NAME, IDC_GST_NEW_POSITION_TIME},
                               {}}),
    [](const auto& param) { return std::string(param.param.what); });

// A list of a set-up page opened, its highlight moved to another entry, and closed without a
// choice: the page shows the entry it holds again.
struct ListCase {
  const char* what;
  GearboxSetup setup;
  int page;
  int list;
};

// A lever switch on a transmission input, which may be on-off or analog.
GearboxSetup WithTransmissionSwitch(GearboxSetup setup) {
  setup.roleTypes[kSwitch] = kOnOffInput;
  return setup;
}

class DismissedLists : public VariantTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(DismissedLists, ShowTheStoredEntryAgain) {
  const ListCase& c = GetParam();
  Start(c.setup);
  // The full dialogs are needed here: the restricted potentiometer and paddle dialogs have no gear
  // count, gear name or switch type list.
  Rights(1);
  Step([&c](Ui dialog) {
    ShowPage(dialog, c.page);
    const int stored = dialog.Item(c.list).Selection();
    // A negative selection means that no entry is held, which leaves nothing to compare with. The
    // assertion leaves only the step, not the test body.
    ASSERT_GE(stored, 0);
    // The highlight has to land on an entry other than the stored one, or the check below could
    // not fail: stored 0 moves to 1, stored 3 moves to 0. The list therefore needs at least two
    // entries.
    EXPECT_TRUE(dialog.Item(c.list).Dismiss(stored == 0 ? 1 : 0));
    EXPECT_EQ(dialog.Item(c.list).Selection(), stored);
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting(kAction);
  EXPECT_THAT(BoxTexts(), ::testing::IsEmpty());
}

// Pages are indexes into the full dialog of each set-up, so PaddleSwitchType opens tab 2, Manage
// lever. The two switch type rows change the lever switch to an on-off input first; the other rows
// use their set-up as it is.
INSTANTIATE_TEST_SUITE_P(GearboxKinds, DismissedLists,
                         ::testing::Values(ListCase{"PotentiometerGearCount", GearboxSetup{}, 0, IDC_GEAR_COUNT},
                                           ListCase{"PotentiometerGearName", GearboxSetup{}, 0, IDC_GEAR_NAME},
                                           ListCase{"PotentiometerSwitchType", WithTransmissionSwitch({}), 2, IDC_SWITCH_TYPE},
                                           ListCase{"PaddleGearCount", PaddleSetup(), 0, IDC_GPD_GEAR_COUNT},
                                           ListCase{"PaddleGearName", PaddleSetup(), 0, IDC_GPD_GEAR_NAME},
                                           ListCase{"PaddleSwitchType", WithTransmissionSwitch(PaddleSetup()), 2, IDC_GPD_SWITCH_TYPE},
                                           ListCase{"RatioGearCount", RatioSetup(), 1, IDC_GST_GEAR_COUNT},
                                           ListCase{"RatioGearName", RatioSetup(), 1, IDC_GST_GEAR_NAME}),
                         [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace gearbox_test
