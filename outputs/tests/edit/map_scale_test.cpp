// The map and motor scale dialogs: the candidates each offers by the list masks and the user's
// access, the inputs they show and lock, the choices and what OK writes into the command's record.
#include <gmock/gmock.h>

#include "edit_fixture.h"
#include "edit_resource.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The list masks: the builder's scale-input list and its protected lists, and the measurement
// lists the map dialog offers too.
constexpr std::int32_t kSel = 0x01, kPid = 0x80, kRme = 0x100, kRxc = 0x200;
constexpr std::int32_t kFullAccess = 1, kRestrictedAccess = 6;

const wchar_t* const kNoData = L"NO DATA";

class MapScale : public EditTest {
 protected:
  // A position-setting electric motor (command 2, CMD_MOTOR, with both maps) and its negative
  // part (command 3); a motorized throttle of bank 2 and its negative part (4, 5); the scale
  // candidates and the fixed inputs of the motor dialogs.
  // The motor's record may name the candidates, which exist once the data set is built.
  void StartWith(
      std::int32_t accessLevel, std::function<Words()> motor = [] { return Unset(Record(0x280A, 0x8000, 1000)); }) {
    OutputsSetup setup;
    setup.accessLevel = accessLevel;
    Command positive{"CMD_MOTOR", Unset(Record(0x280A, 0x8000, 1000))};
    positive.map1 = positive.map2 = true;
    setup.Add(positive);
    setup.Add({"CMD_MOTOR_NEG", Unset(Record(0x280E, 0x8000, 1000))});
    setup.Pair(2, 3);
    setup.Add({"CMD_THROTTLE", Unset(Record(0x2809, 0x8000, 1000))});
    setup.Add({"CMD_THROTTLE_NEG", Unset(Record(0x280D, 0x8000, 1000))});
    setup.Pair(4, 5);
    Load(setup);
    Set().userValues["VALUSER_LSTRME"] = kRme;
    Set().userValues["VALUSER_LSTRXC"] = kRxc;
    Candidate("SCALE_RPM", "Engine speed", kSel);
    Candidate("SCALE_LOAD", "Engine load", kRme);
    Candidate("SCALE_BOOST", "Boost target", kSel | kPid);
    Candidate("SCALE_THROTTLE", "Throttle angle", kRxc);
    Candidate("ECART_ELMOT_0", "Motor 1 position error", 0);
    Candidate("ECART_ELMOT_1", "Motor 2 position error", 0);
    Item("CMD_MOTOR").words = motor();
    Behave();
    Run();
    host.ClearLog();
    desktop.ClearBoxes();
  }
  void Candidate(const std::string& name, const std::string& label, std::int32_t mask) {
    host::Item& item = Set().Add(host::IntItem(name, 0));
    item.label = label;
    item.listMask = mask;
  }
  std::int32_t Id(const std::string& name) { return Item(name).id; }
  // The record with the input of that identifier in the pair from that word.
  Words WithInput(Words record, std::size_t word, std::int32_t id) {
    record[word] = static_cast<std::uint16_t>(id & 0xFFFF);
    record[word + 1] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(id) >> 16);
    return record;
  }
  Words Motor() { return Unset(Record(0x280A, 0x8000, 1000)); }
};

// The candidates of each dialog by the user's access: the map dialog offers the measurement
// lists too, and only full access offers the protected lists.
struct Offer {
  std::int32_t accessLevel;
  const char* target;
  std::vector<CString> entries;
};

class Candidates : public MapScale, public ::testing::WithParamInterface<Offer> {};

TEST_P(Candidates, ByListMaskAndAccess) {
  const Offer offer = GetParam();
  StartWith(offer.accessLevel);
  Step([offer](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_HORIZONTAL_INPUT).Entries(), offer.entries);
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting(offer.target);
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, Candidates,
    ::testing::Values(Offer{kFullAccess,
                            "CMD_MOTOR_MAP1",
                            {kNoData, L"Engine speed", L"Engine load", L"Boost target", L"Throttle angle"}},
                      Offer{kRestrictedAccess, "MAP_ELMOT_CONS_0", {kNoData, L"Engine speed", L"Engine load"}},
                      Offer{kFullAccess, "MAP_ELMOT_DERI_0", {kNoData, L"Engine speed", L"Boost target"}},
                      Offer{kRestrictedAccess, "MAP_ELMOT_DERI_0", {kNoData, L"Engine speed"}}));

// The first map's inputs selected as the record names them; the choices written into words
// 8..11, nothing else changed.
TEST_F(MapScale, TheFirstMapsInputsAreChosenAndWritten) {
  StartWith(kFullAccess, [this] { return WithInput(Motor(), 8, Id("SCALE_LOAD")); });
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Output 2 ECU 8");
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Selection(), 2);
    EXPECT_EQ(dialog.Item(IDC_HORIZONTAL_INPUT).Selection(), 0);
    EXPECT_TRUE(dialog.Item(IDC_VERTICAL_INPUT).Enabled());
    EXPECT_TRUE(dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Boost target"));
    EXPECT_TRUE(dialog.Item(IDC_HORIZONTAL_INPUT).Choose(L"Engine speed"));
    EXPECT_TRUE(dialog.Item(IDC_HORIZONTAL_INPUT).Dismiss(3));  // the highlight moved to "Boost target"
    EXPECT_EQ(dialog.Item(IDC_HORIZONTAL_INPUT).Selection(), 1) << "a closed list shows the last choice";
    dialog.Item(IDOK).Click();
  });
  const std::string action = BeginSetting("CMD_MOTOR_MAP1");
  EXPECT_THAT(Writes("CMD_MOTOR"),
              ElementsAre(WithInput(WithInput(Motor(), 8, Id("SCALE_BOOST")), 10, Id("SCALE_RPM"))));
  EXPECT_THAT(Sends(), ElementsAre("CMD_MOTOR"));
  EXPECT_THAT(Ended(), ElementsAre(action));
}

TEST_F(MapScale, TheSecondMapsInputsAreWords12To15) {
  StartWith(kFullAccess);
  Step([](Ui dialog) {
    EXPECT_TRUE(dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Throttle angle"));
    dialog.Item(IDOK).Click();
  });
  BeginSetting("CMD_MOTOR_MAP2");
  EXPECT_THAT(Writes("CMD_MOTOR"), ElementsAre(WithInput(Motor(), 12, Id("SCALE_THROTTLE"))));
}

// No input (0, 0xFFFF) selects "NO DATA" and OK writes it again: nothing changed. An input that
// is no candidate shows "NO DATA" but is kept unless the user chooses.
TEST_F(MapScale, InputsThatAreNoCandidateAreKept) {
  StartWith(kFullAccess, [this] { return WithInput(Motor(), 10, Id("ECART_ELMOT_0")); });
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Selection(), 0);
    EXPECT_EQ(dialog.Item(IDC_HORIZONTAL_INPUT).Selection(), 0);
    dialog.Item(IDOK).Click();
  });
  BeginSetting("CMD_MOTOR_MAP1");
  EXPECT_THAT(Writes("CMD_MOTOR"), IsEmpty());
}

TEST_F(MapScale, ChoosingNoDataWritesThePairOfNoInput) {
  StartWith(kFullAccess, [this] { return WithInput(Motor(), 8, Id("SCALE_RPM")); });
  Step([](Ui dialog) {
    EXPECT_TRUE(dialog.Item(IDC_VERTICAL_INPUT).Choose(kNoData));
    dialog.Item(IDOK).Click();
  });
  BeginSetting("CMD_MOTOR_MAP1");
  EXPECT_THAT(Writes("CMD_MOTOR"), ElementsAre(Motor()));
}

// An input whose identifier the host does not know counts as none: "NO DATA", written 0, 0xFFFF.
TEST_F(MapScale, AnUnknownInputIsWrittenAsNone) {
  StartWith(kFullAccess, [this] { return WithInput(Motor(), 8, 0x7777); });
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Selection(), 0);
    dialog.Item(IDOK).Click();
  });
  BeginSetting("CMD_MOTOR_MAP1");
  EXPECT_THAT(Writes("CMD_MOTOR"), ElementsAre(Motor()));
}

// Without full access a protected input is the user's to see, not to change: its combo holds
// it alone, and choosing it keeps it. So does an input whose list mask cannot be read.
TEST_F(MapScale, AProtectedInputIsLockedWithoutFullAccess) {
  StartWith(kRestrictedAccess,
            [this] { return WithInput(WithInput(Motor(), 8, Id("SCALE_BOOST")), 10, Id("SCALE_RPM")); });
  // The horizontal input's mask is read for the candidates first, then for the lock.
  host.Fail(GetDataListMask, ResultDataError, "SCALE_RPM");
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Entries(), std::vector<CString>{L"Boost target"});
    EXPECT_TRUE(dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Boost target"));
    EXPECT_EQ(dialog.Item(IDC_HORIZONTAL_INPUT).Entries(), std::vector<CString>{L"Engine speed"});
    dialog.Item(IDOK).Click();
  });
  BeginSetting("MAP_ELMOT_CONS_0");
  EXPECT_THAT(Writes("CMD_MOTOR"), IsEmpty());
}

TEST_F(MapScale, ACandidateWithoutLabelReadsNoData) {
  StartWith(kFullAccess);
  host.Fail(GetDataLabel, ResultDataError, "SCALE_LOAD");
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Entries(),
              (std::vector<CString>{kNoData, L"Engine speed", kNoData, L"Boost target", L"Throttle angle"}));
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting("CMD_MOTOR_MAP1");
  const char* const failed = "ECU 8\nAction canceled\nDll data error";
  EXPECT_THAT(BoxTexts(), ElementsAre(failed, failed)) << "one per combo box";
}

// The motor dialogs: the fixed vertical input shown and not editable, the horizontal input of
// the differential (words 12, 13) or integral term (words 14, 15).
struct MotorMap {
  const char* target;
  const char* caption;
  const wchar_t* fixedInput;
  const char* variable;
  std::size_t word;
};

class MotorDialog : public MapScale, public ::testing::WithParamInterface<MotorMap> {};

TEST_P(MotorDialog, WritesOnlyItsTermsInput) {
  const MotorMap map = GetParam();
  StartWith(kFullAccess);
  Step([map](Ui dialog) {
    EXPECT_EQ(dialog.Text(), CString(map.caption));
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Entries(), std::vector<CString>{map.fixedInput});
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Selection(), 0);
    EXPECT_FALSE(dialog.Item(IDC_VERTICAL_INPUT).Enabled());
    EXPECT_TRUE(dialog.Item(IDC_HORIZONTAL_INPUT).Choose(L"Engine speed"));
    dialog.Item(IDOK).Click();
  });
  BeginSetting(map.target);
  Words expected = WithInput(Unset(Record(Item(map.variable).words[6], 0x8000, 1000)), map.word, Id("SCALE_RPM"));
  EXPECT_THAT(Writes(map.variable), ElementsAre(expected));
}

INSTANTIATE_TEST_SUITE_P(Terms, MotorDialog,
                         ::testing::Values(MotorMap{"MAP_ELMOT_DERI_0", "Differential PID electric motor ECU 8",
                                                    L"Motor 1 position error", "CMD_MOTOR", 12},
                                           MotorMap{"MAP_ELMOT_INTC_0", "Integral PID electric motor ECU 8",
                                                    L"Motor 1 position error", "CMD_MOTOR", 14},
                                           MotorMap{"MAP_ELPBN_INTC_0", "Integral PID electric motor ECU 8",
                                                    L"Motor 2 position error", "CMD_THROTTLE", 14}));

// A fixed input the host does not have, or whose label it cannot give, shows "NO DATA".
TEST_F(MapScale, AFixedInputWithoutLabelShowsNoData) {
  StartWith(kFullAccess);
  host.Fail(GetDataLabel, ResultDataError, "ECART_ELMOT_0");
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Entries(), std::vector<CString>{kNoData});
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting("MAP_ELMOT_DERI_0");
}

}  // namespace
}  // namespace outputs_test
