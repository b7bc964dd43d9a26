// The scale-input dialog of the intervention maps: the candidates it offers, the inputs it
// selects and what OK writes into the gearbox map.
#include <gmock/gmock.h>

#include "setup_fixture.h"
#include "setup_resource.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr std::int32_t kListSel = 0x01, kListPid = 0x80;
constexpr std::size_t kIgnitionAdvance = 2;  // a two-axis map: vertical words 47, 48, horizontal 49, 50

class MapDialog : public SetupTest {
 protected:
  // Candidates in the host's order after those of the builder: engine speed (the builder's
  // listed input), engine load, and a boost target that only users up to access level 5 see.
  void StartWithCandidates() {
    Start();
    Item(kListedInput).label = "Engine speed";
    Candidate("SCALE_LOAD", "Engine load", kListSel);
    Candidate("SCALE_BOOST", "Boost target", kListSel | kListPid);
    Item(kScaleMaps[kIgnitionAdvance]).label = "Ignition advance modification";
  }
  void Candidate(const std::string& name, const std::string& label, std::int32_t mask) {
    host::Item& item = Set().Add(host::IntItem(name, 0));
    item.label = label;
    item.listMask = mask;
  }
  std::int32_t Id(const std::string& name) { return Item(name).id; }
  // The host's map now names these inputs; it tells the plug-in, which checks it.
  void ConfigureInputs(std::size_t word, std::int32_t id) {
    Words map = PotentiometerMap().Words();
    map[word] = static_cast<std::uint16_t>(id & 0xFFFF);
    map[word + 1] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(id) >> 16);
    Item(kGearboxMap).words = map;
    behaviour->Call("VALSETGEA", kGearboxMap);
    host.ClearLog();
  }
  std::string BeginMap(std::size_t map) {
    std::string action = "ECHGEA_" + std::to_string(map);
    Set().actionTargets[action] = kScaleMaps[map];
    BeginScaleInputs(action);
    return action;
  }
  static std::vector<CString> Offered() { return {L"NO DATA", L"Engine speed", L"Engine load", L"Boost target"}; }
};

TEST_F(MapDialog, TwoAxesOfferTheCandidatesAndSelectTheConfiguredInputs) {
  StartWithCandidates();
  ConfigureInputs(47, Id("SCALE_LOAD"));
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Ignition advance modification ECU 8");
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Entries(), Offered());
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Selection(), 2);
    EXPECT_EQ(dialog.Item(IDC_HORIZONTAL_INPUT).Entries(), Offered());
    EXPECT_EQ(dialog.Item(IDC_HORIZONTAL_INPUT).Selection(), 0);
    EXPECT_TRUE(dialog.Item(IDC_HORIZONTAL_INPUT).Enabled());
    dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Boost target");
    dialog.Item(IDC_HORIZONTAL_INPUT).Choose(L"Engine speed");
    dialog.Item(IDOK).Click();
  });
  const std::string action = BeginMap(kIgnitionAdvance);
  ASSERT_THAT(MapWrites(), SizeIs(1));
  const auto boost = static_cast<std::uint32_t>(Id("SCALE_BOOST")), rpm = static_cast<std::uint32_t>(Id(kListedInput));
  EXPECT_EQ(MapWrites()[0][47], boost & 0xFFFF);
  EXPECT_EQ(MapWrites()[0][48], boost >> 16);
  EXPECT_EQ(MapWrites()[0][49], rpm & 0xFFFF);
  EXPECT_EQ(MapWrites()[0][50], rpm >> 16);
  Words before = PotentiometerMap().Words();
  for (std::size_t w : {47u, 48u, 49u, 50u}) before[w] = MapWrites()[0][w];
  EXPECT_EQ(MapWrites()[0], before) << "no other word changes";
  EXPECT_THAT(Ended(), ElementsAre(action));
}

TEST_F(MapDialog, NoDataIsWrittenAsThePairOfNoInput) {
  StartWithCandidates();
  ConfigureInputs(47, Id(kListedInput));
  Step([](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Choose(L"NO DATA");
    dialog.Item(IDOK).Click();
  });
  BeginMap(kIgnitionAdvance);
  EXPECT_THAT(Sent(GetDataId, "NO DATA"), SizeIs(1)) << "the chosen entry's identifier is asked";
  EXPECT_THAT(BoxTexts(), IsEmpty());
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(MapWrites()[0], PotentiometerMap().Words());
}

// An input that is no candidate any more shows NO DATA but stays in the map unless changed.
TEST_F(MapDialog, AConfiguredInputThatIsNoCandidateStaysUnlessTheUserPicksAnother) {
  StartWithCandidates();
  ConfigureInputs(47, Id(kUnlistedInput));
  Item(kUnlistedInput).listMask = kListSel;  // accepted by the check, then taken off the list
  behaviour->Call("VALSETGEA", kGearboxMap);
  Item(kUnlistedInput).listMask = 0;
  host.ClearLog();
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Selection(), 0);
    dialog.Item(IDC_VERTICAL_INPUT).Dismiss(1);
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Selection(), 0);
    dialog.Item(IDOK).Click();
  });
  const std::string action = BeginMap(kIgnitionAdvance);
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_EQ(Item(kGearboxMap).words[47], Id(kUnlistedInput) & 0xFFFF);
  EXPECT_THAT(Ended(), ElementsAre(action));
}

// The highlight moved over another entry selects it while the list is open; closing the list
// without choosing shows the choice made before again.
TEST_F(MapDialog, ADismissedListKeepsTheChoiceMadeBefore) {
  StartWithCandidates();
  Step([](Ui dialog) {
    dialog.Item(IDC_HORIZONTAL_INPUT).Choose(L"Engine load");
    dialog.Item(IDC_HORIZONTAL_INPUT).Dismiss(3);
    EXPECT_EQ(dialog.Item(IDC_HORIZONTAL_INPUT).Selection(), 2);
    dialog.Item(IDOK).Click();
  });
  BeginMap(kIgnitionAdvance);
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(MapWrites()[0][49], Id("SCALE_LOAD") & 0xFFFF);
}

// The one-axis maps' horizontal input is the gear position input: shown, not editable, not written.
class OneAxisMap : public MapDialog, public ::testing::WithParamInterface<bool> {};

TEST_P(OneAxisMap, ShowsTheGearPositionInput) {
  const bool listed = GetParam();
  StartWithCandidates();
  Item(kRoles[kPosition]).label = "Gear position";
  Item(kRoles[kPosition]).listMask = listed ? kListSel : 0;
  Step([listed](Ui dialog) {
    EXPECT_FALSE(dialog.Item(IDC_HORIZONTAL_INPUT).Enabled());
    const std::vector<CString> entries = dialog.Item(IDC_HORIZONTAL_INPUT).Entries();
    const int selection = dialog.Item(IDC_HORIZONTAL_INPUT).Selection();
    EXPECT_EQ(entries.at(static_cast<std::size_t>(selection)), listed ? L"Gear position" : L"NO DATA");
    dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Engine speed");
    dialog.Item(IDOK).Click();
  });
  BeginMap(1);  // the downshift intervention time map: words 55, 56
  Words expected = PotentiometerMap().Words();
  expected[55] = static_cast<std::uint16_t>(Id(kListedInput) & 0xFFFF);
  expected[56] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(Id(kListedInput)) >> 16);
  EXPECT_EQ(MapWrites(), std::vector<Words>{expected});
}

INSTANTIATE_TEST_SUITE_P(PositionInput, OneAxisMap, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Listed" : "NotListed"; });

TEST_F(MapDialog, CancelAndAnUnchangedOkWriteNothing) {
  StartWithCandidates();
  Step([](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Engine load");
    dialog.Item(IDCANCEL).Click();
  });
  Step([](Ui dialog) { dialog.Item(IDOK).Click(); });
  const std::string first = BeginMap(kIgnitionAdvance);
  const std::string second = BeginMap(4);
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_EQ(MapSends(), 0u);
  EXPECT_THAT(Ended(), ElementsAre(first, second));
}

// A second scale-input action over the first names another map; the first dialog, confirmed
// while the second's transfer is still open (an error code of 0), writes its own map's words.
TEST_F(MapDialog, TheFirstDialogWritesItsOwnMapAfterASecondAction) {
  StartWithCandidates();
  Item(kGearboxMap).transferErrorText = "no error after all";
  HostStep([&] { BeginMap(0); });
  Step([](Ui inner) {
    inner.Item(IDC_VERTICAL_INPUT).Choose(L"Engine speed");
    inner.Item(IDOK).Click();
  });
  Step([](Ui outer) {
    outer.Item(IDC_VERTICAL_INPUT).Choose(L"Engine load");
    outer.Item(IDOK).Click();
  });
  BeginMap(kIgnitionAdvance);
  ASSERT_THAT(MapWrites(), SizeIs(2));
  Words expected = PotentiometerMap().Words();
  expected[47] = static_cast<std::uint16_t>(Id("SCALE_LOAD") & 0xFFFF);
  expected[48] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(Id("SCALE_LOAD")) >> 16);
  EXPECT_EQ(MapWrites()[1], expected) << "only the ignition advance map's vertical input changes";
}

// A label the host cannot give reads NO DATA; the failure is reported.
TEST_F(MapDialog, ACandidateWithoutLabelReadsNoData) {
  StartWithCandidates();
  host.Fail(GetDataLabel, ResultDataError, "SCALE_LOAD");
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_VERTICAL_INPUT).Entries(),
              (std::vector<CString>{L"NO DATA", L"Engine speed", L"NO DATA", L"Boost target"}));
    dialog.Item(IDCANCEL).Click();
  });
  BeginMap(kIgnitionAdvance);
  const char* const failed = "ECU 8\nAction canceled\nDll data error";
  EXPECT_THAT(BoxTexts(), ElementsAre(failed, failed)) << "one per combo box";
}

}  // namespace
}  // namespace gearbox_test
