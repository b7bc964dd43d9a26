// The configuration check as a table: for each rule a configuration that breaks it and the exact
// report rows it gives, and for each gearbox kind one that checks clean.
#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "gearbox_fixture.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One row of the table. The setup function changes a default GearboxSetup, and the numbers in
// lines are turned into the expected report rows by Lines. An empty list demands that no row
// appears, which does not imply a clean map: the Format cases have a mark of 1 without any row.
struct CheckCase {
  const char* label;
  std::function<void(GearboxSetup&)> setup;
  std::vector<int> lines;
  std::optional<std::int32_t> mark;  // the map's last SetDataError, none when it was never marked
  // GoogleTest finds this friend by argument lookup and prints the label when a case fails,
  // instead of the bytes of the struct.
  friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.label; }
};

// Setups of the three kinds.
void Potentiometer(GearboxSetup&) {}
void SpeedRatio(GearboxSetup& s) {
  s.map = SpeedRatioMap().Words();
  s.roleTypes = {kBySpeedRatio};
}
// The roles stand in the order position, lever switch, paddle A, paddle B. The lever switch has no
// type here, so a case about switch rules has to give it one itself.
void PaddleShift(GearboxSetup& s) {
  s.map = PaddleShiftMap().Words();
  s.roleTypes = {kPotentiometer, std::nullopt, kOnOffInput, kOnOffInput};
}

// Makes a setup function from a gearbox kind, a base map and an edit. The kind runs first, then
// the edit, and the words of the edited map are stored last. An edit must therefore change the map
// through its first argument, because anything it writes to s.map is overwritten, while its
// changes to roles, ranges and commands stay.
template <class Edit>
std::function<void(GearboxSetup&)> With(void (*kind)(GearboxSetup&), GearboxMap base, Edit edit) {
  // The captures are copies because the function runs long after With has returned. The base is
  // copied again on each call, so an edit does not alter it for a later run.
  return [kind, base, edit](GearboxSetup& s) {
    kind(s);
    GearboxMap map = base;
    edit(map, s);
    s.map = map.Words();
  };
}
auto Pot = [](auto edit) { return With(Potentiometer, PotentiometerMap(), edit); };
auto Ratio = [](auto edit) { return With(SpeedRatio, SpeedRatioMap(), edit); };
auto Paddle = [](auto edit) { return With(PaddleShift, PaddleShiftMap(), edit); };

// Replaces the whole gear list and leaves the other words as they are. Each record is low limit,
// high limit, speed ratio and name code, in the order they have in the map.
GearboxMap Gears(GearboxMap map, std::vector<std::array<std::uint16_t, 4>> gears) {
  map.gears = std::move(gears);
  return map;
}

// The label becomes part of the test name, so it may hold only letters, digits and underscores and
// must be unique within its instantiation. The same label in two instantiations is fine, as with
// NeutralWithARatio.
std::string CaseName(const ::testing::TestParamInfo<CheckCase>& c) { return c.param.label; }

class CheckTable : public GearboxTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTable, ReportsTheRowsOfTheRulesThatFail) {
  GearboxSetup setup;
  GetParam().setup(setup);
  Load(setup);
  Run();
  // The comparison is in order, so a case with several numbers also fixes the order in which the
  // check reports its rules.
  EXPECT_THAT(Rows(), ElementsAreArray(Lines(GetParam().lines)));
  EXPECT_EQ(Item(kGearboxMap).errorMark, GetParam().mark);
  // Broken rules are reported through rows and the mark alone; a message box fails the test even
  // when the rows are right.
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

using M = GearboxMap;
using S = GearboxSetup;

INSTANTIATE_TEST_SUITE_P(
    CleanKinds, CheckTable,
    ::testing::Values(CheckCase{"Potentiometer", Potentiometer, {}, 0}, CheckCase{"SpeedRatio", SpeedRatio, {}, 0},
                      CheckCase{"PaddleShift", PaddleShift, {}, 0},
                      CheckCase{"CalculatedPositionInItsRange", Pot([](M& m, S& s) {
                                  s.roleTypes[kPosition] = kCalculated;
                                  // The gear limits of the base map fit into 100..2400, so the
                                  // calculated range is accepted here. The range 200..5000 further
                                  // down is refused, as one of those limits lies below 200.
                                  s.calculatedRange = {100, 2400};
                                  m.Set(16, 0x0002);
                                }),
                                {}, 0}),
    CaseName);

// Word k of gear g is at 65 + 4 * g + k, with k from 0 to 3 for low limit, high limit, ratio and
// name. So 65 + 4 * 4 + 3 = 84 is the name of the fifth gear, and with a maximum of 5 gears the
// name 0x8006 is one above the last permitted 0x8005. Values such as 5001, 10001 and 1001 lie just
// one above their limit.
INSTANTIATE_TEST_SUITE_P(
    PotentiometerRules, CheckTable,
    ::testing::Values(
        CheckCase{"GearNameBelowReverse", Pot([](M& m, S&) { m.Set(65 + 3, 0x7FFE); }), {18030}, 1},
        CheckCase{"GearNameAboveMaximum", Pot([](M& m, S& s) { s.maxGears = 5; m.Set(65 + 4 * 4 + 3, 0x8006); }), {18030}, 1},
        CheckCase{"LimitAboveTheRange", Pot([](M& m, S&) { m.Set(65 + 1, 5001); }), {18031}, 1},
        CheckCase{"LowAboveHigh", Pot([](M& m, S&) { m.Set(65 + 4, 950); }), {18031}, 1},
        CheckCase{"CalculatedPositionOutOfItsRange", Pot([](M&, S& s) {
                    s.roleTypes[kPosition] = kCalculated;
                    s.calculatedRange = {200, 5000};
                  }),
                  {18031}, 1},
        CheckCase{"UnknownIntervention", Pot([](M& m, S&) { m.Set(16, 0x0102); }), {18016}, 1},
        CheckCase{"GapTimeTooLong", Pot([](M& m, S&) { m.Set(12, 10001); }), {18003}, 1},
        CheckCase{"AcceleratorTooHigh", Pot([](M& m, S&) { m.Set(15, 1001); }), {18003}, 1},
        CheckCase{"SwitchTypeTheEcuLacks", Pot([](M&, S& s) { s.optionBits = 0x0001; }), {18010}, 1},
        CheckCase{"NoSwitchType", Pot([](M& m, S&) { m.Set(16, 0); }), {18012}, 1},
        CheckCase{"TwoSwitchTypes", Pot([](M& m, S&) { m.Set(16, 3); }), {18013}, 1},
        CheckCase{"AnalogSwitchOnAMeasuredInput", Pot([](M&, S& s) { s.roleTypes[kSwitch] = kPotentiometer; }), {18014}, 1},
        CheckCase{"OnOffSwitchOnAnAnalogInput", Pot([](M& m, S&) { m.Set(16, 1); }), {18014}, 1},
        CheckCase{"SwitchLevelOutOfRange", Pot([](M& m, S&) { m.Set(18, 5001); }), {18003}, 1},
        CheckCase{"TooManyGears", Pot([](M&, S& s) { s.maxGears = 4; }), {18002}, 1},
        CheckCase{"NoGear", Pot([](M& m, S&) { m.gears.clear(); }), {18001}, 1},
        CheckCase{"NoSwitchInputSkipsTheShiftRules", Pot([](M& m, S& s) {
                    // The gap time and the double switch type would each give a row, as the cases
                    // above show, but both rules are skipped when the switch role has no type.
                    s.roleTypes[kSwitch] = std::nullopt;
                    m.Set(12, 10001).Set(16, 3);
                  }),
                  {}, 0},
        CheckCase{"DuplicateNamesAreNoPotentiometerRule",
                  Pot([](M& m, S&) { m = Gears(m, {{100, 400, 0, 0x8001}, {500, 900, 0, 0x8001}}); }), {}, 0},
        CheckCase{"EveryFailingRuleItsRow", Pot([](M& m, S&) { m.Set(65 + 1, 5001).Set(16, 0x0106).Set(12, 10001); }),
                  {18031, 18016, 18003}, 1}),
    CaseName);

// Edits keep neighbouring rules quiet so that only the wanted rows appear. TwoNeutrals also sets
// the ratio of the renamed fourth gear to 0, since a neutral with a ratio would add 18032.
// ZeroRatiosReportedOnce clears words 75 and 79, the ratios of two gears, and expects a single
// row.
INSTANTIATE_TEST_SUITE_P(
    SpeedRatioRules, CheckTable,
    ::testing::Values(
        CheckCase{"Intervention", Ratio([](M& m, S&) { m.Set(16, 0x0404); }), {18017}, 1},
        CheckCase{"SwitchType", Ratio([](M& m, S&) { m.Set(16, 0x0006); }), {18017}, 1},
        CheckCase{"NoSpeedSource", Ratio([](M& m, S&) { m.Set(16, 0); }), {18018}, 1},
        CheckCase{"InactiveSource", Ratio([](M& m, S&) { m.Set(16, 0x0008); }), {18020}, 1},
        CheckCase{"SeveralSources", Ratio([](M& m, S& s) {
                    // The second source is made active first; otherwise selecting 0x0008 would
                    // break the inactive source rule, as in the case before. 0x000C then selects
                    // two active sources, which leaves only the rule against several.
                    s.speedTypes[1] = kPotentiometer;
                    m.Set(16, 0x000C);
                  }),
                  {18021}, 1},
        CheckCase{"NewPositionTime", Ratio([](M& m, S&) { m.Set(20, 10001); }), {17503}, 1},
        CheckCase{"LeaveGearTime", Ratio([](M& m, S&) { m.Set(21, 10001); }), {17504}, 1},
        CheckCase{"OnlyOneGear", Ratio([](M& m, S&) { m = Gears(m, {{0, 0, 0, 0x8000}}); }), {18004}, 1},
        CheckCase{"SameNameOnceThenNoNeutral",
                  Ratio([](M& m, S&) { m = Gears(m, {{0, 0, 5000, 0x8001}, {0, 0, 4000, 0x8001}}); }), {18005, 18034}, 1},
        CheckCase{"NameOutOfRange", Ratio([](M& m, S&) { m.Set(65 + 4 * 3 + 3, 0x8007); }), {18030}, 1},
        CheckCase{"NeutralWithARatio", Ratio([](M& m, S&) { m.Set(65 + 4 + 2, 100); }), {18032}, 1},
        CheckCase{"ZeroRatiosReportedOnce", Ratio([](M& m, S&) { m.Set(65 + 8 + 2, 0).Set(65 + 12 + 2, 0); }), {18033}, 1},
        CheckCase{"TwoNeutrals", Ratio([](M& m, S&) { m.Set(65 + 12 + 3, 0x8000).Set(65 + 12 + 2, 0); }), {18005, 18035}, 1},
        CheckCase{"InterventionMapsAreNotChecked", Ratio([](M& m, S&) { m.Set(45, 9999).Set(46, 0); }), {}, 0}),
    CaseName);

// Word 65 + 12 + 3 = 80 is the name of the fourth gear. Giving it 0x8003 leaves a gap in the
// names, while 0x8001 repeats another gear's name and so breaks two rules. Several values out of
// range still share one 18023 row, as GapTimeTooShortOnceOnly shows with words 12 and 26.
INSTANTIATE_TEST_SUITE_P(
    PaddleShiftRules, CheckTable,
    ::testing::Values(
        CheckCase{"NamesNotSuccessive", Paddle([](M& m, S&) { m.Set(65 + 12 + 3, 0x8003); }), {18036}, 1},
        CheckCase{"SameName", Paddle([](M& m, S&) { m.Set(65 + 12 + 3, 0x8001); }), {18036, 18005}, 1},
        CheckCase{"NeutralWithARatio", Paddle([](M& m, S&) { m.Set(65 + 4 + 2, 100); }), {18032}, 1},
        CheckCase{"NoNeutral", Paddle([](M& m, S&) { m = Gears(m, {{100, 400, 6000, 0x8001}, {500, 900, 4000, 0x8002}}); }),
                  {18034}, 1},
        CheckCase{"NeutralWithARatioEndsOnlyTheWalk", Paddle([](M& m, S&) { m.Set(65 + 4 + 2, 100).Set(16, 0x0200); }),
                  {18032, 18016}, 1},
        CheckCase{"NoNeutralDoesNotStopTheCheck", Paddle([](M& m, S&) {
                    m = Gears(m, {{100, 400, 6000, 0x8001}, {500, 900, 4000, 0x8002}});
                    m.Set(16, 0x0200);
                  }),
                  {18034, 18016}, 1},
        CheckCase{"LimitOutOfRange", Paddle([](M& m, S&) { m.Set(65 + 1, 5001); }), {18031}, 1},
        CheckCase{"UnknownIntervention", Paddle([](M& m, S&) { m.Set(16, 0x0200); }), {18016}, 1},
        CheckCase{"PaddleOptionOutsideTheMask", Paddle([](M& m, S& s) {
                    // The mask 0x07 permits the three lowest bits, so 0x08 is the first option
                    // outside it.
                    s.paddleOptionMask = 0x07;
                    m.Set(22, 0x08);
                  }),
                  {18022}, 1},
        CheckCase{"GapTimeTooShortOnceOnly", Paddle([](M& m, S&) { m.Set(12, 50).Set(26, 60001); }), {18023}, 1},
        CheckCase{"UpValveDelayAndPrecharge", Paddle([](M& m, S&) { m.Set(31, 500).Set(32, 500); }), {18023}, 1},
        CheckCase{"AutomaticUpshiftSpeed", Paddle([](M& m, S& s) {
                    s.roleTypes[kUpshiftRequest] = kOnOffInput;
                    m.Set(35, 60001);
                  }),
                  {18023}, 1},
        CheckCase{"MidNeutralWithoutRetries", Paddle([](M& m, S&) {
                    // This differs from the next case in two words only: word 40 is 0 instead of
                    // 100 and word 44 is 3 instead of 1. The next case is clean, so the single row
                    // comes from these words.
                    m.Set(22, 0x10).Set(38, 10).Set(39, 10).Set(40, 0).Set(42, 10).Set(43, 10).Set(44, 3);
                  }),
                  {18023}, 1},
        CheckCase{"MidNeutralInRange", Paddle([](M& m, S&) {
                    m.Set(22, 0x10).Set(38, 10).Set(39, 10).Set(40, 100).Set(42, 10).Set(43, 10).Set(44, 1);
                  }),
                  {}, 0},
        CheckCase{"CompressorStartAboveStop", Paddle([](M& m, S& s) {
                    // The start and stop levels are compared only if the compressor has both its
                    // input and its command 4108. The case below has the same levels but not the
                    // command and gives no row.
                    s.roleTypes[kCompressor] = kPotentiometer;
                    s.commands.push_back(4108);
                    m.Set(23, 500).Set(24, 400);
                  }),
                  {18023}, 1},
        CheckCase{"CompressorWithoutItsCommand", Paddle([](M& m, S& s) {
                    s.roleTypes[kCompressor] = kPotentiometer;
                    m.Set(23, 500).Set(24, 400);
                  }),
                  {}, 0},
        CheckCase{"SwitchTypeWithoutSwitch", Paddle([](M& m, S&) { m.Set(16, 0x0001); }), {18015}, 1},
        CheckCase{"SwitchWithoutType", Paddle([](M&, S& s) { s.roleTypes[kSwitch] = kAnalogInput; }), {18012}, 1},
        CheckCase{"SwitchEngineSpeed", Paddle([](M& m, S& s) {
                    // An analog input with the analog type 0x0002 satisfies the switch rules, so
                    // only the speed in word 13, one above 60000, is left to report. It gives the
                    // row 18003 of the lever switch rules, not 18023.
                    s.roleTypes[kSwitch] = kAnalogInput;
                    m.Set(16, 0x0002).Set(13, 60001);
                  }),
                  {18003}, 1},
        CheckCase{"DownshiftTimeMapInputOutsideTheList", Paddle([](M& m, S&) { m.Set(55, 0x7FFE).Set(56, 0); }), {18053}, 1},
        CheckCase{"OnePaddleSwitchIsNoPaddleShiftGearbox", Paddle([](M& m, S& s) {
                    // Without its second switch the gearbox is not checked by the paddle rules, so
                    // a gap time of 50 gives no row.
                    s.roleTypes[kPaddleB] = std::nullopt;
                    m.Set(12, 50);
                  }),
                  {}, 0}),
    CaseName);

// A map whose layout cannot be used is marked with 1 but gives no row while the gearbox is in use.
// Word 5 should be 44 + 2 * 3 = 50, so 51 spoils the header. GearRecordCutShort corrects word 0
// after removing a word, which leaves the partial gear record as the sole reason. Cases that need
// such a misshapen map write s.map directly instead of going through With.
INSTANTIATE_TEST_SUITE_P(
    Format, CheckTable,
    ::testing::Values(
        CheckCase{"HeaderOfAnotherLayout", Pot([](M& m, S&) { m.Set(5, 51); }), {}, 1},
        CheckCase{"GearRecordCutShort", [](S& s) { s.map.pop_back(); s.map[0] = static_cast<std::uint16_t>(s.map.size() * 2); }, {}, 1},
        CheckCase{"OlderLayoutOnAMachineOf8", [](S& s) { s.map = host::WithSizeWord(std::vector<std::uint16_t>(35, 0)); s.map[1] = 8; s.map[2] = 19; }, {}, 1},
        CheckCase{"NotInUse", [](S& s) { s.roleTypes[kPosition] = std::nullopt; }, {}, 0},
        CheckCase{"NotInUseAndUnusable", [](S& s) {
                    // Word 0 is set to 80 to agree with the 40 words, so the map is refused for
                    // being too short and not for its byte size. Unlike NotInUse, this gives both
                    // a row and a mark.
                    s.roleTypes[kPosition] = kAbsent;
                    s.map.resize(40);
                    s.map[0] = 80;
                  },
                  {18000}, 1}),
    CaseName);

}  // namespace
}  // namespace gearbox_test
