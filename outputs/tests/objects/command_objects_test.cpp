// The host objects that follow each command after the analysis: the synchronous-injection
// supervision, the command's maps and companions, the electric motors' set-point maps, the PID
// maps with their default inputs, and the camshaft and motor objects refreshed every time.
#include <gmock/gmock.h>

#include "objects_fixture.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Scale-input variables of the records.
constexpr std::int32_t kInV = 0x00010201, kInH = 0x00010202, kInD = 0x00010203, kInI = 0x00010204;

class CommandObjects : public ObjectsTest {
 protected:
  // Gives the host four variables whose identifiers are those that WithInputs writes into a
  // record. They have to exist before Run, so a test whose record names scale inputs loads through
  // here instead of calling LoadWatched itself.
  void LoadWithInputs(const OutputsSetup& setup) {
    LoadWatched(setup);
    // The first element is a full std::pair because it fixes the element type; the braced ones
    // after it are converted to that type.
    for (auto [name, id] : {std::pair{"IN_V", kInV}, {"IN_H", kInH}, {"IN_D", kInD}, {"IN_I", kInI}})
      Set().Add(host::IntItem(name, 0)).id = id;
  }
};

// The supervision item of each synchronous-injection command.
struct SupervisionCase {
  // The expected requests follow one rule: supervision is switched off only when bit 0 of the
  // engine value is set and the command is inactive. With engine value 1 and code 0x1001, the
  // first command gets 1 and the second, left inactive, gets 0.
  const char* label;
  std::int32_t engineValue;
  // Code of row 0 only; the second synchronous-injection command keeps the record the setup gives
  // it.
  std::uint16_t syn1Code;
  bool supervised;  // the host has the supervision items
  std::vector<std::string> requests;
  friend void PrintTo(const SupervisionCase& c, std::ostream* os) { *os << c.label; }
};

class Supervision : public CommandObjects, public ::testing::WithParamInterface<SupervisionCase> {};

TEST_P(Supervision, FollowsTheEightInjectionOperation) {
  OutputsSetup setup;
  setup.engineValue = GetParam().engineValue;
  setup.commands[0].record = Record(GetParam().syn1Code);
  // When the items are left out, the host is still queried for both, but no enable request may
  // follow.
  if (GetParam().supervised) setup.supItems = {kSyn1Supervision, kSyn2Supervision};
  LoadWatched(setup);
  Run();
  // The match is exact and ordered, so a repeated or additional request for either item fails the
  // case as well.
  EXPECT_THAT(About({kSyn1Supervision, kSyn2Supervision}), ElementsAreArray(GetParam().requests));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Supervision,
    ::testing::Values(
        SupervisionCase{"NormalOperation", 0, 1, true,
                        {"QuerySupItem RPAG_CNFSYN1_0", "EnableSupItem RPAG_CNFSYN1_0 <- 1", "QuerySupItem RPAG_CNFSYN2_0",
                         "EnableSupItem RPAG_CNFSYN2_0 <- 1"}},
        SupervisionCase{"EightOutputsWithBothInactive", 1, 1, true,
                        {"QuerySupItem RPAG_CNFSYN1_0", "EnableSupItem RPAG_CNFSYN1_0 <- 0", "QuerySupItem RPAG_CNFSYN2_0",
                         "EnableSupItem RPAG_CNFSYN2_0 <- 0"}},
        // The first command is in error (18009): it stays supervised.
        SupervisionCase{"EightOutputsWithTheFirstActive", 1, 0x1001, true,
                        {"QuerySupItem RPAG_CNFSYN1_0", "EnableSupItem RPAG_CNFSYN1_0 <- 1", "QuerySupItem RPAG_CNFSYN2_0",
                         "EnableSupItem RPAG_CNFSYN2_0 <- 0"}},
        SupervisionCase{"NoSupervisionItems", 0, 1, false, {"QuerySupItem RPAG_CNFSYN1_0", "QuerySupItem RPAG_CNFSYN2_0"}}),
    [](const auto& c) { return std::string(c.param.label); });

// A command that is not valid: its maps and companions disabled, without scale inputs.
struct InvalidCase {
  // Each case reaches the invalid state by a different route, yet all three must produce the same
  // requests.
  const char* label;
  std::vector<std::uint16_t> record;
  // False clears the item's access word before the run, which leaves an otherwise acceptable
  // record unchecked.
  bool configurationItem;
  friend void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.label; }
};

class InvalidCommand : public CommandObjects, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidCommand, DisablesItsMaps) {
  OutputsSetup setup;
  Command command("CMD_2", GetParam().record);
  command.map1 = command.map2 = true;
  setup.Add(command);
  LoadWatched(setup);
  // Done between the load and the run, so that the analysis is the first to meet the cleared word.
  if (!GetParam().configurationItem) Item("CMD_2").accessWord = 0;
  Run();
  // Here the companion is disabled before its map, and no RefreshVariable follows. A valid command
  // that does not use a map goes the other way round: map first, companion after the inputs, then
  // the refresh (see kFirstDisabled). The -1 values clear the two scale inputs.
  EXPECT_THAT(About({"CMD_2_MAP1", "CMD_2_MAP1_C", "CMD_2_MAP2", "CMD_2_MAP2_C"}),
              ElementsAre("SetDataEnabled CMD_2_MAP1_C <- 0", "SetDataEnabled CMD_2_MAP1 <- 0",
                          "SetMapVerticalInput CMD_2_MAP1 <- -1", "SetMapHorizontalInput CMD_2_MAP1 <- -1",
                          "SetDataEnabled CMD_2_MAP2_C <- 0", "SetDataEnabled CMD_2_MAP2 <- 0",
                          "SetMapVerticalInput CMD_2_MAP2 <- -1", "SetMapHorizontalInput CMD_2_MAP2 <- -1"));
}

// Code 0x4000 with parameter 4 is accepted in the normal form, as the BothMaps case shows, so only
// the additional word and the changed leading word can make this command invalid.
std::vector<std::uint16_t> LongRecord() {
  std::vector<std::uint16_t> record = Record(0x4000, 0x8000, 4);
  record.push_back(0);
  record[0] = 42;
  return record;
}

// InError differs from NotChecked only in the parameter, 9 instead of 4, and in keeping its
// configuration item.
INSTANTIATE_TEST_SUITE_P(
    Statuses, InvalidCommand,
    ::testing::Values(InvalidCase{"InError", Record(0x4000, 0x8000, 9), true},
                      InvalidCase{"UnknownRecordForm", LongRecord(), true},
                      InvalidCase{"NotChecked", Record(0x4000, 0x8000, 4), false}),
    [](const auto& c) { return std::string(c.param.label); });

// A valid command: each map its configuration uses enabled (refreshed when it is already) with
// the record's inputs; each other one disabled.
struct MapCase {
  // The code decides which maps are used: 0x2000 uses the first, 0x4000 both and 0x2007 none. The
  // parameter goes with the code so that the record stays valid; otherwise the case would take the
  // path of InvalidCommand.
  const char* label;
  std::uint16_t code, parameter;
  bool firstEnabled;  // the first map is enabled before the run
  std::vector<std::string> requests;
  friend void PrintTo(const MapCase& c, std::ostream* os) { *os << c.label; }
};

class ValidMaps : public CommandObjects, public ::testing::WithParamInterface<MapCase> {};

TEST_P(ValidMaps, FollowTheConfigurationsMapBits) {
  OutputsSetup setup;
  // The order of the inputs matters: the first two become the vertical and horizontal inputs of
  // the first map, the last two those of the second.
  Command command("CMD_2", WithInputs(Record(GetParam().code, 0x8000, GetParam().parameter), 8, {kInV, kInH, kInD, kInI}));
  command.map1 = command.map2 = true;
  setup.Add(command);
  LoadWithInputs(setup);
  // Only the first map's state is varied. The second stays as the fixture loads it, and BothMaps
  // expects it to be found enabled.
  Item("CMD_2_MAP1").enabled = GetParam().firstEnabled ? 1 : 0;
  Run();
  EXPECT_THAT(About({"CMD_2_MAP1", "CMD_2_MAP1_C", "CMD_2_MAP2", "CMD_2_MAP2_C"}), ElementsAreArray(GetParam().requests));
}

// A map found enabled is refreshed together with its companion instead of being enabled again; its
// inputs are set in either case, and the companion's variable is refreshed last.
const std::vector<std::string> kFirstRefreshed = {
    "GetDataEnabled CMD_2_MAP1", "RefreshData CMD_2_MAP1", "RefreshData CMD_2_MAP1_C",
    WithValue("SetMapVerticalInput", "CMD_2_MAP1", kInV), WithValue("SetMapHorizontalInput", "CMD_2_MAP1", kInH),
    "RefreshVariable CMD_2_MAP1_C"};
// An unused map is disabled without first asking for its state, so no GetDataEnabled appears here,
// even when the map was already off.
const std::vector<std::string> kFirstDisabled = {
    "SetDataEnabled CMD_2_MAP1 <- 0", "SetMapVerticalInput CMD_2_MAP1 <- -1", "SetMapHorizontalInput CMD_2_MAP1 <- -1",
    "SetDataEnabled CMD_2_MAP1_C <- 0", "RefreshVariable CMD_2_MAP1_C"};
const std::vector<std::string> kSecondDisabled = {
    "SetDataEnabled CMD_2_MAP2 <- 0", "SetMapVerticalInput CMD_2_MAP2 <- -1", "SetMapHorizontalInput CMD_2_MAP2 <- -1",
    "SetDataEnabled CMD_2_MAP2_C <- 0", "RefreshVariable CMD_2_MAP2_C"};
// Same sequence as for the first map, but with the record's third and fourth inputs.
const std::vector<std::string> kSecondRefreshed = {
    "GetDataEnabled CMD_2_MAP2", "RefreshData CMD_2_MAP2", "RefreshData CMD_2_MAP2_C",
    WithValue("SetMapVerticalInput", "CMD_2_MAP2", kInD), WithValue("SetMapHorizontalInput", "CMD_2_MAP2", kInI),
    "RefreshVariable CMD_2_MAP2_C"};

// FirstMapSwitchedOn differs from FirstMapOnly only in the map's state before the run: the two
// RefreshData requests become SetDataEnabled requests with 1, while everything after them is
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Codes, ValidMaps,
    ::testing::Values(MapCase{"FirstMapOnly", 0x2000, 100, true, Join({kFirstRefreshed, kSecondDisabled})},
                      MapCase{"FirstMapSwitchedOn", 0x2000, 100, false,
                              Join({{"GetDataEnabled CMD_2_MAP1", "SetDataEnabled CMD_2_MAP1 <- 1",
                                     "SetDataEnabled CMD_2_MAP1_C <- 1", WithValue("SetMapVerticalInput", "CMD_2_MAP1", kInV),
                                     WithValue("SetMapHorizontalInput", "CMD_2_MAP1", kInH), "RefreshVariable CMD_2_MAP1_C"},
                                    kSecondDisabled})},
                      MapCase{"BothMaps", 0x4000, 4, true, Join({kFirstRefreshed, kSecondRefreshed})},
                      MapCase{"NoMap", 0x2007, 100, true, Join({kFirstDisabled, kSecondDisabled})}),
    [](const auto& c) { return std::string(c.param.label); });

TEST_F(CommandObjects, AFailedEnabledReadSwitchesTheMapOn) {
  OutputsSetup setup;
  Command command("CMD_2", Record(0x2000, 0x8000, 100));
  command.map1 = true;
  setup.Add(command);
  LoadWatched(setup);
  // The failed read leaves the state unknown, and the map is then treated as not enabled: it is
  // switched on rather than refreshed. The failure shows one box but does not cut the sequence
  // short. The inputs are -1 because this record names none.
  host.Fail(GetDataEnabled, 2, "CMD_2_MAP1");
  Run();
  EXPECT_THAT(About({"CMD_2_MAP1", "CMD_2_MAP1_C"}),
              ElementsAre("GetDataEnabled CMD_2_MAP1", "SetDataEnabled CMD_2_MAP1 <- 1", "SetDataEnabled CMD_2_MAP1_C <- 1",
                          "SetMapVerticalInput CMD_2_MAP1 <- -1", "SetMapHorizontalInput CMD_2_MAP1 <- -1",
                          "RefreshVariable CMD_2_MAP1_C"));
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll target error"));
}

// The PID maps take the record's inputs, or the identifier of their loop's default variable.
struct PidCase {
  // One case is a set of output pairs and the default variable each listed PID map must end up
  // with. Some cases list only part of the maps their loops use, so a map missing from `inputs` is
  // simply not checked.
  const char* label;
  std::vector<std::pair<std::uint16_t, std::uint16_t>> pairs;  // (positive code, partner's code)
  std::vector<std::pair<std::string, std::string>> inputs;      // map -> default variable
  friend void PrintTo(const PidCase& c, std::ostream* os) { *os << c.label; }
};

class PidDefaults : public CommandObjects, public ::testing::WithParamInterface<PidCase> {};

// A partner of code 1 is refused (18008) once the positive output is valid, so that no negative
// asynchronous output counts.
TEST_P(PidDefaults, AreChosenByTheThrottlesAndTheNegativeOutputs) {
  OutputsSetup setup;
  setup.pidObjects = true;
  // Positive and partner are added as neighbouring rows and then linked. A partner that counts as
  // the negative output has the positive code plus 4, for example 0x280A with 0x280E; code 1
  // stands for a pair without one.
  for (auto [positive, partner] : GetParam().pairs) {
    std::size_t a = setup.Add(Command("", Record(positive, 0x8000, 100)));
    std::size_t b = setup.Add(Command("", Record(partner, 0x8000, 100)));
    setup.Pair(a, b);
  }
  LoadWatched(setup);
  Run();
  // Compares the input left after the run, not the requests, so a map set more than once is judged
  // by its last value.
  for (const auto& [map, variable] : GetParam().inputs)
    EXPECT_EQ(Item(map).horizontalInput, Id(variable)) << map;
}

// Without a negative output a motor or throttle loop takes its DIF_ variable, and with one its
// POS_ variable. Two throttles together change the choice: the variables become DIF_PAPBANK_n or
// PAP_BANK_n, and the second throttle uses the MAP_ELPBN maps. Valve lifts take POS_VVLIFT_n even
// though their partners have code 1.
INSTANTIATE_TEST_SUITE_P(
    Loops, PidDefaults,
    ::testing::Values(
        PidCase{"Motor1", {{0x280A, 1}}, {{"MAP_ELMOT_DERI_0", "DIF_ELMOT_0"}, {"MAP_ELMOT_INTC_0", "DIF_ELMOT_0"}}},
        PidCase{"Motor1WithItsNegativeOutput", {{0x280A, 0x280E}},
                {{"MAP_ELMOT_DERI_0", "POS_ELMOT_0"}, {"MAP_ELMOT_INTC_0", "POS_ELMOT_0"}}},
        PidCase{"Motor2", {{0x280B, 1}}, {{"MAP_ELMOT_DERI_1", "DIF_ELMOT_1"}, {"MAP_ELMOT_INTC_1", "DIF_ELMOT_1"}}},
        PidCase{"Motor2WithItsNegativeOutput", {{0x280B, 0x280F}}, {{"MAP_ELMOT_INTC_1", "POS_ELMOT_1"}}},
        PidCase{"Throttle1", {{0x2808, 1}}, {{"MAP_ELMOT_DERI_0", "DIF_THROTTLE_0"}, {"MAP_ELMOT_INTC_0", "DIF_THROTTLE_0"}}},
        PidCase{"Throttle1WithItsNegativeOutput", {{0x2808, 0x280C}}, {{"MAP_ELMOT_DERI_0", "POS_THROTTLE_0"}}},
        PidCase{"ThrottlePair", {{0x2808, 1}, {0x2809, 1}},
                {{"MAP_ELMOT_DERI_0", "DIF_PAPBANK_0"}, {"MAP_ELMOT_INTC_0", "DIF_PAPBANK_0"},
                 {"MAP_ELPBN_DERI_0", "DIF_PAPBANK_1"}, {"MAP_ELPBN_INTC_0", "DIF_PAPBANK_1"}}},
        PidCase{"ThrottlePairWithNegativeOutputs", {{0x2808, 0x280C}, {0x2809, 0x280D}},
                {{"MAP_ELMOT_DERI_0", "PAP_BANK_0"}, {"MAP_ELPBN_INTC_0", "PAP_BANK_1"}}},
        PidCase{"ValveLifts", {{0x281A, 1}, {0x281C, 1}},
                {{"MAP_VVLFT_DERI_0", "POS_VVLIFT_0"}, {"MAP_VVLFT_INTC_0", "POS_VVLIFT_0"},
                 {"MAP_VVLFT_DERI_1", "POS_VVLIFT_1"}, {"MAP_VVLFT_INTC_1", "POS_VVLIFT_1"}}}),
    [](const auto& c) { return std::string(c.param.label); });

// The record's inputs replace the defaults: with partner code 1 and no inputs, this motor's two
// PID maps would get DIF_ELMOT_0. The first two inputs go to the set-point map, the third to the
// DERI map and the fourth to the INTC map.
TEST_F(CommandObjects, TheRecordsInputsGoToThePidMapsAndTheSetPointMap) {
  OutputsSetup setup;
  setup.pidObjects = true;
  std::size_t a = setup.Add(Command("CMD_MOTOR", WithInputs(Record(0x280A, 0x8000, 100), 8, {kInV, kInH, kInD, kInI})));
  std::size_t b = setup.Add(Command("CMD_FREE", Record(1, 0x8000, 100)));
  setup.Pair(a, b);
  LoadWithInputs(setup);
  Run();
  EXPECT_THAT(About({"MAP_ELMOT_CONS_0", "MAP_ELMOT_DERI_0", "MAP_ELMOT_INTC_0"}),
              ElementsAre(WithValue("SetMapVerticalInput", "MAP_ELMOT_CONS_0", kInV),
                          WithValue("SetMapHorizontalInput", "MAP_ELMOT_CONS_0", kInH),
                          WithValue("SetMapHorizontalInput", "MAP_ELMOT_DERI_0", kInD),
                          WithValue("SetMapHorizontalInput", "MAP_ELMOT_INTC_0", kInI),
                          // refreshed after every analysis
                          "RefreshData MAP_ELMOT_DERI_0", "RefreshData MAP_ELMOT_INTC_0"));
}

// Motor 1 and the bank 1 throttle share their PID maps: the command later in the table sets them last.
TEST_F(CommandObjects, TheLaterOfTwoCommandsSharingThePidMapsWins) {
  OutputsSetup setup;
  setup.pidObjects = true;
  // The throttle is added first and the motor second, so the motor's command is the later one in
  // the table. Swapping the two values would swap the expected winner.
  for (std::uint16_t positive : {std::uint16_t{0x2808}, std::uint16_t{0x280A}}) {
    std::size_t a = setup.Add(Command("", Record(positive, 0x8000, 100)));
    setup.Pair(a, setup.Add(Command("", Record(1, 0x8000, 100))));
  }
  LoadWatched(setup);
  Run();
  // Both commands write the shared input, and the second write stays. The refresh comes once,
  // after both, because it belongs to the pass that ends the analysis and not to either command.
  EXPECT_THAT(About({"MAP_ELMOT_DERI_0"}),
              ElementsAre(WithValue("SetMapHorizontalInput", "MAP_ELMOT_DERI_0", Id("DIF_THROTTLE_0")),
                          WithValue("SetMapHorizontalInput", "MAP_ELMOT_DERI_0", Id("DIF_ELMOT_0")),
                          "RefreshData MAP_ELMOT_DERI_0"));
}

TEST_F(CommandObjects, AMissingDefaultVariableIsReportedAndLeavesNoInput) {
  OutputsSetup setup;
  setup.pidObjects = true;
  std::size_t a = setup.Add(Command("", Record(0x2808, 0x8000, 100)));
  setup.Pair(a, setup.Add(Command("", Record(1, 0x8000, 100))));
  LoadWatched(setup);
  // The name has to be present, since erasing the end iterator is undefined; `pidObjects` is what
  // puts it there. It is removed before the run, so the identifier lookup fails while the maps
  // themselves still exist.
  Set().items.erase(std::find_if(Set().items.begin(), Set().items.end(),
                                 [](const host::Item& i) { return i.name == "DIF_THROTTLE_0"; }));
  Run();
  EXPECT_EQ(Item("MAP_ELMOT_DERI_0").horizontalInput, -1);
  EXPECT_EQ(Item("MAP_ELMOT_INTC_0").horizontalInput, -1);
  // Two boxes, one for each map: the failed lookup for the DERI map is not remembered, and the
  // INTC map asks again.
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll data error", "ECU 8\nAction canceled\nDll data error"));
}

// The two maps and the throttle's PID defaults would normally cause requests of all four kinds, so
// the empty list shows that the access level holds back every one of them. Supervision does not
// depend on it and still follows the command.
TEST_F(CommandObjects, WithoutTheAccessLevelAValidCommandsObjectsAreLeft) {
  OutputsSetup setup;
  setup.accessLevel = 6;
  setup.pidObjects = true;
  // Only the first supervision item exists, which is why a single enable request is expected.
  setup.supItems = {kSyn1Supervision};
  Command command("", Record(0x2808, 0x8000, 100));
  command.map1 = command.map2 = true;
  std::size_t a = setup.Add(command);
  setup.Pair(a, setup.Add(Command("", Record(1, 0x8000, 100))));
  LoadWatched(setup);
  Run();
  EXPECT_THAT(OfCodes({SetDataEnabled, SetMapVerticalInput, SetMapHorizontalInput, GetDataEnabled}), IsEmpty());
  EXPECT_THAT(OfCodes({EnableSupItem}), ElementsAre("EnableSupItem RPAG_CNFSYN1_0 <- 1"));
}

// Every analysis refreshes the camshaft and motor objects the host has, data first, then the
// variable of the PID terms; one the host lacks is passed over.
TEST_F(CommandObjects, TheCamshaftAndMotorObjectsAreRefreshedWhateverTheConfiguration) {
  OutputsSetup setup;
  setup.pidObjects = true;
  LoadWatched(setup);
  // One object comes from a list whose variables are refreshed too and one from a list of maps
  // with data only, so both ways of passing over an absent object are covered. Neither name
  // appears in `expected`.
  for (const char* absent : {"INTG_CAMSHAFT_1", "MAP_ELMOT_RCO_1"})
    Set().items.erase(std::find_if(Set().items.begin(), Set().items.end(),
                                   [absent](const host::Item& i) { return i.name == absent; }));
  // A failed data refresh shows its box but stops nothing: RCO_ELMOT_0 still gets its
  // RefreshVariable, and the objects after it follow as usual.
  host.Fail(RefreshData, 3, "RCO_ELMOT_0");
  Run();
  std::vector<std::string> both = {"CAMRCO_MINI_0", "CAMRCO_MAXI_0", "RCO_CAMSHAFT_0", "INTG_CAMSHAFT_0",
                                   "DERI_CAMSHAFT_0"};
  std::vector<std::string> expected;
  // Builds the expected log in host order. With `variable` set, each name gives its data refresh
  // and directly after it its variable refresh, rather than all data refreshes first; without it,
  // only the data refresh.
  auto add = [&expected](const std::vector<std::string>& names, bool variable) {
    for (const std::string& name : names) {
      expected.push_back("RefreshData " + name);
      if (variable) expected.push_back("RefreshVariable " + name);
    }
  };
  // The order of these calls is the order being tested: a shaft's PID terms come before its maps,
  // and shaft 0 before shaft 1. Only index 0 has the MINI and MAXI objects.
  add({"CAMRCO_MINI_0", "CAMRCO_MAXI_0", "RCO_CAMSHAFT_0", "INTG_CAMSHAFT_0", "DERI_CAMSHAFT_0"}, true);
  add({"MAP_CAMSHAFT_DERI_0", "MAP_CAMSHAFT_INTC_0", "MAP_CAMSHAFT_INTD_0"}, false);
  // INTG_CAMSHAFT_1 is left out here because it was erased above, whereas the matching CEMSHAFT
  // list below keeps its INTG entry.
  add({"RCO_CAMSHAFT_1", "DERI_CAMSHAFT_1"}, true);
  add({"MAP_CAMSHAFT_DERI_1", "MAP_CAMSHAFT_INTC_1", "MAP_CAMSHAFT_INTD_1"}, false);
  add({"CEMRCO_MINI_0", "CEMRCO_MAXI_0", "RCO_CEMSHAFT_0", "INTG_CEMSHAFT_0", "DERI_CEMSHAFT_0"}, true);
  add({"MAP_CEMSHAFT_DERI_0", "MAP_CEMSHAFT_INTC_0", "MAP_CEMSHAFT_INTD_0"}, false);
  add({"RCO_CEMSHAFT_1", "INTG_CEMSHAFT_1", "DERI_CEMSHAFT_1"}, true);
  add({"MAP_CEMSHAFT_DERI_1", "MAP_CEMSHAFT_INTC_1", "MAP_CEMSHAFT_INTD_1"}, false);
  add({"RCO_ELMOT_0", "PROP_ELMOT_0", "INTG_ELMOT_0", "DERI_ELMOT_0", "RCO_ELMOT_1", "PROP_ELMOT_1", "INTG_ELMOT_1",
       "DERI_ELMOT_1"},
      true);
  // The MAP_ELPBN maps stand between those of motor 0 and motor 1, and the erased MAP_ELMOT_RCO_1
  // would belong to the second group.
  add({"MAP_ELMOT_RCO_0", "MAP_ELMOT_DERI_0", "MAP_ELMOT_INTC_0", "MAP_ELPBN_DERI_0", "MAP_ELPBN_INTC_0",
       "MAP_ELMOT_DERI_1", "MAP_ELMOT_INTC_1"},
      false);
  // Covers every refresh in the log. This works because no command here has maps of its own, whose
  // refreshes would otherwise be mixed into the list.
  EXPECT_THAT(OfCodes({RefreshData, RefreshVariable}), ElementsAreArray(expected));
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll action error"));
}

}  // namespace
}  // namespace outputs_test
