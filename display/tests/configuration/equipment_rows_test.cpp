// The equipment sections of the machine configuration display: load and throttle, turbos and
// bang-bang, deceleration cutoff and limiters, gearbox, fuel pressure and camshafts, rev-counter
// and the auxiliary outputs, each from a host set-up to the exact rows a person reads.
#include <gmock/gmock.h>

#include "display_fixture.h"

namespace display_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The rows from `start` up to the next empty row.
Rows SectionAt(const Rows& rows, std::size_t start) {
  // A start at or past the end gives an empty section, and so does a start on an empty row, so a
  // case that expects no rows compares equal without special handling. The closing empty row is
  // left out of the result.
  Rows section;
  for (std::size_t r = start; r < rows.size() && rows[r] != kEmpty; ++r) section.push_back(rows[r]);
  return section;
}

// Outputs carrying these codes, named after them.
std::vector<Output> Outputs(std::initializer_list<std::uint16_t> codes) {
  // The name, the code and the label all derive from the one number: 8213 becomes CMD_8213 with
  // the label Output 8213. Listing a code twice would therefore give two outputs of the same name.
  std::vector<Output> outputs;
  for (std::uint16_t code : codes) outputs.push_back({"CMD_" + std::to_string(code), code, 0, "Output " + std::to_string(code)});
  return outputs;
}

// Sensors of these names, in the order given, each of the kind kMeasured. Tests that need another
// kind, or an entry without a kind, build their Sensor directly.
std::vector<Sensor> Measured(std::initializer_list<const char*> names) {
  std::vector<Sensor> sensors;
  for (const char* name : names) sensors.push_back({name, kMeasured});
  return sensors;
}

// Load calculation and throttle: the intake sensor that exists and the throttle's outputs.
struct LoadCase {
  // Becomes the suffix of the generated test's name, so it must be unique within the suite and
  // hold only letters, digits and underscores, as GoogleTest requires. The same holds for the name
  // field of the other case structures.
  const char* name;
  // Names of value items rather than sensors: the test adds each one to the set-up's items.
  std::vector<const char*> intake;
  std::vector<std::uint16_t> codes;
  const wchar_t* load;
};

// DisplayTest supplies the host and the display helpers, and WithParamInterface supplies GetParam.
// The parameterized suites below are all built this way.
class LoadRow : public DisplayTest, public ::testing::WithParamInterface<LoadCase> {};

// Compares row 0 alone, so a case says nothing about the turbo rows that an intake item also
// brings in.
TEST_P(LoadRow, NamesTheLoadSensorAndTheThrottle) {
  DisplaySetup setup;
  // The value is 0 on purpose of the check: the expected texts still name the sensor, so the
  // item's presence decides and not its value.
  for (const char* intake : GetParam().intake) setup.items.push_back(ValueItem(intake, 0));
  for (std::uint16_t code : GetParam().codes) setup.outputs.push_back({"CMD_" + std::to_string(code), code});
  EXPECT_EQ(DisplayedRows(setup).at(0), Row({L"Load calculation", GetParam().load}));
}

// The cases fix the precedence as well as the texts. The airflow meter wins over intake pressure
// although it is listed second. Among the outputs, 10248 and 10249 count as flies by wire and come
// before 10247, which in turn comes before 6145: {10247, 10248} reads as one fly by wire, {6145,
// 10247} as the proportional electrovalve, and 6145 alone as the stepper motor.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadRow,
    ::testing::Values(LoadCase{"NoSensor", {}, {}, L"Throttle angle / RPM"},
                      LoadCase{"IntakePressure", {"PRS_INTAKE_0"}, {}, L"Intake pressure / RPM"},
                      LoadCase{"AirflowMeterFirst", {"PRS_INTAKE_0", "AFL_INTAKE_0"}, {}, L"Airflow meter / RPM"},
                      LoadCase{"OneFlyByWire", {}, {10249}, L"Throttle angle / RPM (one fly by wire)"},
                      LoadCase{"TwoFliesByWire", {"AFL_INTAKE_0"}, {10248, 10249}, L"Airflow meter / RPM (two flies by wire)"},
                      LoadCase{"FlyByWireBeforeValve", {}, {10247, 10248}, L"Throttle angle / RPM (one fly by wire)"},
                      LoadCase{"ProportionalValve", {}, {6145, 10247}, L"Throttle angle / RPM (air intake proportional electrovalve)"},
                      LoadCase{"Stepper", {"PRS_INTAKE_0"}, {6145}, L"Intake pressure / RPM (air intake stepper motor)"}),
    [](const auto& param) { return std::string(param.param.name); });

// The turbo rows follow the load row, chosen by the turbos' outputs (bank 1, bank 2, sequential,
// with or without servo loop) and their measured rpm.
struct TurboCase {
  // The codes and the measured rpm names are independent inputs, so a case can pair a turbo with
  // the rpm sensor of another one.
  const char* name;
  std::vector<std::uint16_t> codes;
  std::vector<const char*> measured;
  std::vector<const wchar_t*> rows;
};

// One parameter covers a complete combination of outputs and rpm sensors, because the text depends
// on the combination and not on each turbo separately.
class TurboRows : public DisplayTest, public ::testing::WithParamInterface<TurboCase> {};

// The section is compared whole from row 1, just below the load row, so an extra or missing turbo
// row fails as well as a wrong text.
TEST_P(TurboRows, DescribeTheTurbosByTheirWholeMask) {
  DisplaySetup setup;
  // An intake item is needed for the turbo rows to appear at all; without one, row 1 is empty and
  // each case would fail. No TIMMAX_BANG is added, which keeps the bang-bang row out of the
  // section.
  setup.items = {ValueItem("PRS_INTAKE_0", 0)};
  for (std::uint16_t code : GetParam().codes) setup.outputs.push_back({"CMD_" + std::to_string(code), code});
  for (const char* name : GetParam().measured) setup.sensors.push_back({name, kMeasured});
  Rows expected;
  // Turbo rows have an empty first column, since they continue the load calculation row above
  // them.
  for (const wchar_t* text : GetParam().rows) expected.push_back({L"", text});
  EXPECT_THAT(SectionAt(DisplayedRows(setup), 1), ElementsAreArray(expected));
}

// Codes by position: 8199 and 8213 for bank 1, 8200, 8214 and 10257 for bank 2, 8201, 8215 and
// 10258 for sequential, the second and third of each group being servo where present. A
// combination that matches no specific text falls back to a plainer one: 8213 with rpm sensors 0
// and 1 gives "One turbo", losing both servo and measurement, and 8213 with 8200 gives "Two twin
// turbos". An rpm sensor alone does not make the engine turbo-charged.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurboRows,
    ::testing::Values(
        TurboCase{"None", {}, {"TURBO_RPMMES_0"}, {L"Not turbo-charged"}},
        TurboCase{"One", {8199}, {}, {L"One turbo"}},
        TurboCase{"OneMeasured", {8199}, {"TURBO_RPMMES_0"}, {L"One turbo with rpm measurement"}},
        TurboCase{"OneOfBank2Measured", {8200}, {"TURBO_RPMMES_1"}, {L"One turbo with rpm measurement"}},
        TurboCase{"OneServo", {8213}, {}, {L"One servo turbo"}},
        TurboCase{"OneServoMeasured", {8213}, {"TURBO_RPMMES_0"}, {L"One servo turbo with rpm measurement"}},
        TurboCase{"OneServoWithAnotherRpm", {8213}, {"TURBO_RPMMES_0", "TURBO_RPMMES_1"}, {L"One turbo"}},
        TurboCase{"OneSequentialServoMeasured", {10258}, {"TURBO_RPMMES_2"}, {L"One servo turbo with rpm measurement"}},
        TurboCase{"Twins", {8199, 8200}, {}, {L"Two twin turbos"}},
        TurboCase{"TwinsMeasured", {8199, 8200}, {"TURBO_RPMMES_0", "TURBO_RPMMES_1"},
                  {L"Two twin turbos with rpm measurements"}},
        TurboCase{"TwinServos", {8213, 10257}, {}, {L"Two twin servo turbos"}},
        TurboCase{"TwinServosMeasured", {8213, 8214}, {"TURBO_RPMMES_0", "TURBO_RPMMES_1"},
                  {L"Two twin servo turbos with rpm measurements"}},
        TurboCase{"TwinsOneServo", {8213, 8200}, {}, {L"Two twin turbos"}},
        TurboCase{"BaseAndSequential", {8199, 8201}, {}, {L"One base turbo", L"One sequential turbo"}},
        TurboCase{"BaseAndSequentialMeasured", {8199, 8201}, {"TURBO_RPMMES_0", "TURBO_RPMMES_2"},
                  {L"One base turbo with rpm measurement", L"One sequential turbo with rpm measurement"}},
        TurboCase{"BaseServoAndSequential", {8213, 8201}, {}, {L"One base servo turbo", L"One sequential turbo"}},
        TurboCase{"Bank2BaseServoMeasured", {8214, 8201}, {"TURBO_RPMMES_1"},
                  {L"One base servo turbo with rpm measurement", L"One sequential turbo"}},
        TurboCase{"SequentialServo", {8200, 10258}, {"TURBO_RPMMES_1"},
                  {L"One base turbo with rpm measurement", L"One sequential servo turbo"}},
        TurboCase{"SequentialServoMeasured", {8199, 8215}, {"TURBO_RPMMES_2"},
                  {L"One base turbo", L"One sequential servo turbo with rpm measurement"}},
        TurboCase{"AllThree", {8199, 8200, 8201}, {}, {L"Two twin turbos", L"One sequential turbo"}},
        TurboCase{"AllThreeTwinsMeasured", {8199, 8200, 8201}, {"TURBO_RPMMES_0", "TURBO_RPMMES_1"},
                  {L"Two twin turbos with rpm measurements", L"One sequential turbo"}},
        TurboCase{"AllThreeTwinServos", {8213, 8214, 8201}, {}, {L"Two twin servo turbos", L"One sequential turbo"}},
        TurboCase{"AllThreeServosMeasured", {8213, 8214, 8215}, {"TURBO_RPMMES_0", "TURBO_RPMMES_1", "TURBO_RPMMES_2"},
                  {L"Two twin servo turbos with rpm measurements", L"One sequential servo turbo with rpm measurement"}}),
    [](const auto& param) { return std::string(param.param.name); });

// The servo output and TIMMAX_BANG are both there, yet neither shows. The count of zero also
// proves that the display does not even ask the host for the identifier of TIMMAX_BANG, so the
// section is skipped before any lookup and not merely hidden.
TEST_F(DisplayTest, NoTurboRowWithoutAnIntakeSensor) {
  DisplaySetup setup;
  setup.items = {ValueItem("TIMMAX_BANG", 1)};
  setup.outputs = Outputs({8213});
  const Rows rows = DisplayedRows(setup);
  EXPECT_EQ(rows.at(1), kEmpty);
  EXPECT_EQ(Asked(GetDataId, "TIMMAX_BANG"), 0u);
}

// Without a name field the generated tests are numbered from 0 in the order of the list, so
// inserting a case in the middle renumbers those after it.
struct BangBangCase {
  std::vector<std::uint16_t> codes;
  std::optional<std::int32_t> bangBang;  // none: no TIMMAX_BANG
  std::vector<const wchar_t*> rows;
};

// Kept apart from the turbo suite because the bang-bang item is optional here and its absence is a
// case of its own.
class BangBang : public DisplayTest, public ::testing::WithParamInterface<BangBangCase> {};

// The bang-bang row is expected last in the same section, with no empty row between it and the
// turbo rows.
TEST_P(BangBang, FollowsTheTurboRows) {
  DisplaySetup setup;
  setup.items = {ValueItem("AFL_INTAKE_0", 0)};
  // An absent item and a value of 0 must stay distinct: absence gives no row, while 0 gives
  // "Bang-bang disabled". Testing the optional and not its content preserves that.
  if (GetParam().bangBang) setup.items.push_back(ValueItem("TIMMAX_BANG", *GetParam().bangBang));
  for (std::uint16_t code : GetParam().codes) setup.outputs.push_back({"CMD_" + std::to_string(code), code});
  Rows expected;
  for (const wchar_t* text : GetParam().rows) expected.push_back({L"", text});
  EXPECT_THAT(SectionAt(DisplayedRows(setup), 1), ElementsAreArray(expected));
}

// A value of 3 shows enabled, so the value need not be exactly 1. In the last case the value is 1
// but there is no turbo output, and the bang-bang row is left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, BangBang,
    ::testing::Values(BangBangCase{{8199}, 3, {L"One turbo", L"Bang-bang enabled"}},
                      BangBangCase{{8199, 8201}, 0, {L"One base turbo", L"One sequential turbo", L"Bang-bang disabled"}},
                      BangBangCase{{8199}, std::nullopt, {L"One turbo"}},
                      BangBangCase{{}, 1, {L"Not turbo-charged"}}));

// A failed read is treated like the value 0 for the row: the item exists, so the row stays, and it
// reads disabled although the stored value is 1. The user gets one message box and the display
// still completes.
TEST_F(DisplayTest, ABangBangValueTheHostCannotGiveShowsDisabled) {
  DisplaySetup setup;
  setup.items = {ValueItem("AFL_INTAKE_0", 0), ValueItem("TIMMAX_BANG", 1)};
  setup.outputs = Outputs({8199});
  // Limited to ReadData on this one name, and set before the display runs, so the other reads
  // succeed and the single box below can only come from this item.
  host.Fail(ReadData, ResultActionError, std::string("TIMMAX_BANG"));
  EXPECT_THAT(SectionAt(DisplayedRows(setup), 1), ElementsAre(Row{L"", L"One turbo"}, Row{L"", L"Bang-bang disabled"}));
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll action error"));
}

// Deceleration cutoff and limiter, after the load rows.
struct LimiterCase {
  const char* name;
  // Complete items, so that a case can vary the table size and the access word as well as the
  // values.
  std::vector<host::Item> items;
  // Includes the closing empty row of each section; an empty list means that no section is added
  // after the load rows.
  Rows rows;
};

// Cutoff and limiter share a suite because their rows form one section: when both are present, no
// empty row separates them.
class CutoffAndLimiter : public DisplayTest, public ::testing::WithParamInterface<LimiterCase> {};

// Compares the entire display and not a section, so a case with no rows also proves that nothing
// follows the load rows.
TEST_P(CutoffAndLimiter, ShowTheCutoffTypeAndTheLimiter) {
  DisplaySetup setup;
  setup.items = GetParam().items;
  const Rows rows = DisplayedRows(setup);
  EXPECT_THAT(rows, ElementsAreArray(Join(LoadRows(), GetParam().rows)));
}

// Word 10 holds the mode, word 11 the race rpm and word 12 the launch rpm. The default of 34 words
// is the size the display accepts; passing another size makes a table that must be ignored.
host::Item Regulated(std::uint16_t mode, std::size_t words = 34) {
  return WordTable("TAB_CNFLIMREG", words, {{10, mode}, {11, 9000}, {12, 4500}});
}
// The simpler table: word 3 holds the mode and word 4 the rpm, in 8 words. It serves when the
// regulated table is absent or not accepted.
host::Item Limiter(std::uint16_t mode, std::size_t words = 8) { return WordTable("TAB_CNFLIMDIS", words, {{3, mode}, {4, 8500}}); }
// Works on its own copy of the item and replaces only the access word. The parameter is unsigned
// so that constants with the top bit set, such as 0x88000000, can be written plainly before the
// cast to the signed field.
host::Item OfClass(host::Item item, std::uint32_t word) {
  item.accessWord = static_cast<std::int32_t>(word);
  return item;
}

// This rpm and the launch rpm below repeat words 11 and 12 written by Regulated, so the two places
// must change together.
const Row kRace = {L"Race limiter rpm", L"9000"};
const Row kLaunch = {L"Launch limiter rpm", L"4500"};
// Kept separate from CutoffType since both sections use the same texts, and only the first column
// tells which one produced a row.
Row LimiterType(const wchar_t* text) { return {L"Engine RPM limiter type", text}; }
Row CutoffType(const wchar_t* text) { return {L"Deceleration cutoff type", text}; }

// The same number reads differently by source. In the regulated table 1, 2 and 7 give injection,
// ignition and both together, while 5 and 6 give an order: injection then ignition, or the
// reverse. In the plain limiter 5 gives injection only, and as a deceleration cutoff 5 gives no
// cutoff. An accepted regulated table with mode 4 shows "No limiter" and hides the plain limiter
// beside it; one of 33 words or of another class lets the plain limiter show. With no limiter, the
// rpm rows are dropped too.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutoffAndLimiter,
    ::testing::Values(
        LimiterCase{"Nothing", {}, {}},
        LimiterCase{"CutoffInjection", {ValueItem("PERM_COUDECEL_0", 1)}, {CutoffType(L"Cutoff on injection only"), kEmpty}},
        LimiterCase{"CutoffIgnition", {ValueItem("PERM_COUDECEL_0", 2)}, {CutoffType(L"Cutoff on ignition only"), kEmpty}},
        LimiterCase{"CutoffBoth", {ValueItem("PERM_COUDECEL_0", 3)},
                    {CutoffType(L"Cutoff on injection and ignition together"), kEmpty}},
        LimiterCase{"CutoffOther", {ValueItem("PERM_COUDECEL_0", 5)}, {CutoffType(L"No cutoff"), kEmpty}},
        LimiterCase{"CutoffOfClassMinus1", {OfClass(ValueItem("PERM_COUDECEL_0", 1), 0x40000000u)}, {}},
        LimiterCase{"RegulatedTogether", {Regulated(7)},
                    {LimiterType(L"Cutoff on injection and ignition together"), kRace, kLaunch, kEmpty}},
        LimiterCase{"RegulatedInjectionThenIgnition", {ValueItem("PERM_COUDECEL_0", 0), Regulated(5)},
                    {CutoffType(L"No cutoff"), LimiterType(L"Cutoff on injection then ignition"), kRace, kLaunch, kEmpty}},
        LimiterCase{"RegulatedIgnitionThenInjection", {Regulated(6)},
                    {LimiterType(L"Cutoff on ignition then injection"), kRace, kLaunch, kEmpty}},
        LimiterCase{"RegulatedInjection", {Regulated(1)}, {LimiterType(L"Cutoff on injection only"), kRace, kLaunch, kEmpty}},
        LimiterCase{"RegulatedIgnition", {Regulated(2)}, {LimiterType(L"Cutoff on ignition only"), kRace, kLaunch, kEmpty}},
        LimiterCase{"RegulatedNone", {Regulated(4), Limiter(3)}, {LimiterType(L"No limiter"), kEmpty}},
        LimiterCase{"RegulatedOfOtherSizeGivesWayToTheLimiter", {Regulated(3, 33), Limiter(3)},
                    {LimiterType(L"Cutoff on injection and ignition together"), {L"Limiter rpm", L"8500"}, kEmpty}},
        LimiterCase{"RegulatedOfOtherClassGivesWay", {OfClass(Regulated(3), 0x88000000u), Limiter(5)},
                    {LimiterType(L"Cutoff on injection only"), {L"Limiter rpm", L"8500"}, kEmpty}},
        LimiterCase{"LimiterIgnition", {Limiter(2)}, {LimiterType(L"Cutoff on ignition only"), {L"Limiter rpm", L"8500"}, kEmpty}},
        LimiterCase{"LimiterNone", {Limiter(4)}, {LimiterType(L"No limiter"), kEmpty}},
        LimiterCase{"LimiterOfOtherSize", {Limiter(1, 9)}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// The gearbox, after the load rows: the gear position input's kind, the paddles, and the map's
// gears, words 12 and 16.
struct GearboxCase {
  const char* name;
  // Order matters here: when a name occurs twice, the first entry decides.
  std::vector<Sensor> sensors;
  std::vector<host::Item> items;
  Rows rows;
};

// Sensors and the map's table are varied together because the kind of gearbox comes from both.
class GearboxRows : public DisplayTest, public ::testing::WithParamInterface<GearboxCase> {};

// The whole display is compared, so a table that must be refused is shown to add no row at all.
TEST_P(GearboxRows, DescribeTheGearboxOfTheMap) {
  DisplaySetup setup;
  setup.sensors = GetParam().sensors;
  setup.items = GetParam().items;
  EXPECT_THAT(DisplayedRows(setup), ElementsAreArray(Join(LoadRows(), GetParam().rows)));
}

// A row that continues the one above it, with an empty first column.
Row Value(const wchar_t* text) { return {L"", text}; }
// Expected when word 16 has none of the upshift bits; the next constant is its downshift
// counterpart.
const Row kNoUpshift = Value(L"with no intervention at gear upshifting");
const Row kNoDownshift = Value(L"with no intervention at gear downshifting");

// A speed-ratio gear position gives a road gearbox, even with both paddles present, and then word
// 16 is ignored. Otherwise two paddles give paddle-shift, and without both of them word 12 chooses
// sequential (1) or robotized (0). In word 16, 0x0002 means an analog switch, which paddle-shift
// replaces by the compressor row. For upshifts 0x0400 is ignition modification, 0x0800 ignition
// cutoff and 0x8000 injection cutoff; for downshifts 0x1000 is throttle and 0x2000 ignition
// cutoff. So 0x8800 | 0x3000 gives two upshift rows and one combined downshift row. A table
// without gears gives no section.
INSTANTIATE_TEST_SUITE_P(
    Cases, GearboxRows,
    ::testing::Values(
        GearboxCase{"OlderLayout", {}, {GearboxTable(5, 1, 0, false)},
                    {{L"Sequential gearbox", L"5 gear(s)"}, Value(L"On-Off switch"), kNoUpshift, kNoDownshift, kEmpty}},
        GearboxCase{"CurrentLayout", {}, {GearboxTable(5, 1, 0)},
                    {{L"Sequential gearbox", L"5 gear(s)"}, Value(L"On-Off switch"), kNoUpshift, kNoDownshift, kEmpty}},
        GearboxCase{"CurrentLayoutOneGear", {}, {GearboxTable(1, 0, 0x0002)},
                    {{L"Robotized gearbox", L"1 gear(s)"}, Value(L"Analog switch"), kNoUpshift, kNoDownshift, kEmpty}},
        GearboxCase{"CurrentLayoutWithoutGear", {}, {GearboxTable(0, 1, 0)}, {}},
        GearboxCase{"FixedWordsOnly", {}, {GearboxTable(0, 1, 0, false)}, {}},
        GearboxCase{"NotAGearRecordCount", {}, {WordTable("TAB_CNFGEASEQ", 66, {{12, 1}})}, {}},
        GearboxCase{"RoadGearbox", {{"GEAR_POS_0", kBySpeedRatio}, {"PDLUP_SWITCH_0"}, {"PDLDN_SWITCH_0"}},
                    {GearboxTable(4, 1, 0x8C02)}, {{L"Road gearbox", L"4 gear(s)"}, kEmpty}},
        GearboxCase{"NoGearPositionInput", {{"GEAR_POS_0", kAbsent}}, {GearboxTable(4, 1, 0)}, {}},
        GearboxCase{"OnlyTheFirstGearPositionEntryCounts", {{"GEAR_POS_0", 100}, {"GEAR_POS_0", kAbsent}},
                    {GearboxTable(2, 0, 0)},
                    {{L"Robotized gearbox", L"2 gear(s)"}, Value(L"On-Off switch"), kNoUpshift, kNoDownshift, kEmpty}},
        GearboxCase{"PaddleShiftWithCompressor",
                    {{"PDLUP_SWITCH_0", kOnOff}, {"PDLDN_SWITCH_0", kOnOff}, {"PRS_COMPR_0"}},
                    {GearboxTable(6, 1, 0x0002)},
                    {{L"Paddle-shift gearbox", L"6 gear(s)"}, Value(L"With compressor pressure control"), kNoUpshift,
                     kNoDownshift, kEmpty}},
        GearboxCase{"PaddleShiftFirstCompressorEntryNotMeasured",
                    {{"PDLUP_SWITCH_0"}, {"PDLDN_SWITCH_0"}, {"PRS_COMPR_0", kAbsent}, {"PRS_COMPR_0"}},
                    {GearboxTable(6, 1, 0)},
                    {{L"Paddle-shift gearbox", L"6 gear(s)"}, Value(L"Without compressor pressure control"), kNoUpshift,
                     kNoDownshift, kEmpty}},
        GearboxCase{"OnePaddleOnly", {{"PDLUP_SWITCH_0"}, {"PDLDN_SWITCH_0", kAbsent}}, {GearboxTable(3, 0, 0)},
                    {{L"Robotized gearbox", L"3 gear(s)"}, Value(L"On-Off switch"), kNoUpshift, kNoDownshift, kEmpty}},
        GearboxCase{"UpshiftCutoffAndInjection", {}, {GearboxTable(3, 1, 0x8800 | 0x3000)},
                    {{L"Sequential gearbox", L"3 gear(s)"}, Value(L"On-Off switch"),
                     Value(L"with ignition cutoff at gear upshifting"), Value(L"with injection cutoff at gear upshifting"),
                     Value(L"with throttle position modification and ignition cutoff at gear downshifting"), kEmpty}},
        GearboxCase{"UpshiftModification", {}, {GearboxTable(3, 1, 0x0400 | 0x1000)},
                    {{L"Sequential gearbox", L"3 gear(s)"}, Value(L"On-Off switch"),
                     Value(L"with ignition modification at gear upshifting"),
                     Value(L"with only throttle position modification at gear downshifting"), kEmpty}},
        GearboxCase{"UpshiftBothAndDownshiftIgnition", {}, {GearboxTable(3, 1, 0x0C00 | 0x2000)},
                    {{L"Sequential gearbox", L"3 gear(s)"}, Value(L"On-Off switch"),
                     Value(L"with ignition cutoff and modification at gear upshifting"),
                     Value(L"with only ignition cutoff at gear downshifting"), kEmpty}},
        GearboxCase{"UpshiftInjectionOnly", {}, {GearboxTable(3, 1, 0x8000)},
                    {{L"Sequential gearbox", L"3 gear(s)"}, Value(L"On-Off switch"),
                     Value(L"with injection cutoff at gear upshifting"), kNoDownshift, kEmpty}}),
    [](const auto& param) { return std::string(param.param.name); });

// Fuel pressure and camshafts, after the load rows.
struct FuelCase {
  const char* name;
  // Outputs decide whether the pressure is managed and which camshafts are; sensors matter only
  // for a pressure that is followed.
  std::vector<std::uint16_t> codes;
  std::vector<Sensor> sensors;
  std::vector<host::Item> items;
  Rows rows;  // up to the section's empty row
};

// Both topics share a suite because they share one section, and so one closing empty row.
class FuelRows : public DisplayTest, public ::testing::WithParamInterface<FuelCase> {};

TEST_P(FuelRows, ShowTheFuelPressureAndTheManagedCamshafts) {
  DisplaySetup setup;
  for (std::uint16_t code : GetParam().codes) setup.outputs.push_back({"CMD_" + std::to_string(code), code});
  setup.sensors = GetParam().sensors;
  setup.items = GetParam().items;
  // Row 0 is the load row and row 1 its empty row, as no case adds an intake item. The section
  // starts at row 2 and stops before the output rows that the codes also produce.
  EXPECT_THAT(SectionAt(DisplayedRows(setup), 2), ElementsAreArray(GetParam().rows));
}

// Shared by the managed cases only; the followed pressure has the same second column under another
// first column.
const Row kPressure = {L"Fuel pressure management", L"Injection pressure reference 3.5 bar(s)"};
const Row kTemperature = Value(L"Injection temperature reference 40 °C");

// The pressure shown comes from the item's text with its blanks trimmed: " 3.5 " reads as 3.5, and
// a managed pressure shows it even when the value is 0. A managed pressure keeps its row without
// any reference, with an empty second column. A followed pressure needs a measured fuel pressure
// sensor and a reference other than 0, or the row disappears; a temperature reference of 0 drops
// only the temperature row. Management wins when both apply.
INSTANTIATE_TEST_SUITE_P(
    Cases, FuelRows,
    ::testing::Values(
        FuelCase{"Managed", {8198}, {}, {ValueItem("REFER_PMFUEL_0", 35, " 3.5 "), ValueItem("REFER_TMFUEL_0", 40)},
                 {kPressure, kTemperature}},
        FuelCase{"ManagedWithoutReferences", {16386}, {}, {}, {{L"Fuel pressure management", L""}}},
        FuelCase{"ManagedWinsOverFollowing", {10242}, {{"PRS_HFUEL_0"}}, {ValueItem("REFER_PMFUEL_0", 0, "3.5")},
                 {kPressure}},
        FuelCase{"Following", {}, {{"PRS_LFUEL_1"}, {"TEMP_FUEL_1"}},
                 {ValueItem("REFER_PMFUEL_0", 35, "3.5"), ValueItem("REFER_TMFUEL_0", 40, "40")},
                 {{L"Fuel pressure following", L"Injection pressure reference 3.5 bar(s)"}, kTemperature}},
        FuelCase{"FollowingWithoutTemperatureReference", {}, {{"PRS_HFUEL_1"}, {"TEMP_FUEL_0"}},
                 {ValueItem("REFER_PMFUEL_0", 35, "3.5"), ValueItem("REFER_TMFUEL_0", 0, "0")},
                 {{L"Fuel pressure following", L"Injection pressure reference 3.5 bar(s)"}}},
        FuelCase{"FollowingWithoutReference", {}, {{"PRS_HFUEL_0"}}, {ValueItem("REFER_PMFUEL_0", 0, "0")}, {}},
        FuelCase{"PressureNotMeasured", {}, {{"PRS_HFUEL_0", kAbsent}}, {ValueItem("REFER_PMFUEL_0", 35, "3.5")}, {}},
        FuelCase{"Camshafts", {8205, 10244, 8196, 8208}, {}, {},
                 {{L"Cylinders bank 1 intake camshaft management", L""},
                  {L"Cylinders bank 2 intake camshaft management", L""},
                  {L"Cylinders bank 1 exhaust camshaft management", L""},
                  {L"Cylinders bank 2 exhaust camshaft management", L""}}}),
    [](const auto& param) { return std::string(param.param.name); });

// A value text the host does not give counts as empty while the pressure is followed.
TEST_F(DisplayTest, AFollowedPressureWhoseTextTheHostCannotGiveShowsEmpty) {
  DisplaySetup setup;
  setup.sensors = {{"PRS_HFUEL_0"}};
  setup.items = {ValueItem("REFER_PMFUEL_0", 35)};
  // Only the text request fails; the item itself remains present. The row is therefore kept, and
  // the empty text leaves two blanks in a row before "bar(s)" in the expected string.
  host.Fail(GetValueText, ResultDataError, std::string("REFER_PMFUEL_0"));
  EXPECT_EQ(DisplayedRows(setup).at(2), Row({L"Fuel pressure following", L"Injection pressure reference  bar(s)"}));
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll data error"));
}

// The rev-counter: the first entry of its code whose record can be read whole.
TEST_F(DisplayTest, TheRevCounterRowComesFromTheFirstReadableRecordOfItsCode) {
  DisplaySetup setup;
  // The third field is the pulse count. Three different counts make the source of the row
  // recognizable: a 4 can only come from B.
  setup.outputs = {{"CMD_REV_A", 0x3001, 2, "Rev-counter A"}, {"CMD_REV_B", 0x3001, 4, "Rev-counter B"},
                   {"CMD_REV_C", 0x3001, 6, "Rev-counter C"}};
  // The set is built by hand here and not through DisplayedRows, because a record has to be
  // damaged after it is built and before the host receives it.
  host::DataSet set = setup.Build();
  std::vector<std::uint16_t>& shortRecord = set.Find("CMD_REV_A")->words;
  shortRecord.pop_back();
  // Word 0 holds the record's length in bytes, two for each word. Adjusting it after the last word
  // is removed keeps the record consistent with itself, so it is refused for being too short and
  // not for a wrong length.
  shortRecord[0] = static_cast<std::uint16_t>(shortRecord.size() * 2);
  host.AddMachine(set);
  behaviour.emplace(host, wibrox, machine, host::HostTimings{});
  // Handed to ReadAndClose before the display begins and read only once BeginDisplay has returned,
  // so it must stay alive across both calls.
  Rows rows;
  ReadAndClose(IDC_CONFIGURATION_LIST, rows);
  BeginDisplay();
  // Skips the load row and its empty row. The unreadable A is missing from the output rows too,
  // not only from the rev-counter row.
  EXPECT_THAT(Rows(rows.begin() + 2, rows.end()),
              ElementsAre(Row{L"Rev-counter pulses by engine cycle", L"4"}, kEmpty,
                          Row{L"Rev-counter B", L"Revcounter command"}, Row{L"Rev-counter C", L"Revcounter command"},
                          kEmpty));
  // The search stops at B, so C is not read a second time on behalf of the rev-counter row.
  EXPECT_EQ(Asked(ReadData, "CMD_REV_C"), 1u) << "read for its output row only";
}

// The outputs: each record's label and the name of its code; a negative asynchronous twin makes
// its positive partner asynchronous, and shows the name of no configuration itself.
struct OutputCase {
  std::vector<std::uint16_t> codes;
  // Parallel to the codes: the test indexes it by the code's position, so both lists must have the
  // same length.
  std::vector<const wchar_t*> names;
};

// The codes of a case are shown together, because the name of one output can depend on another
// being present.
class OutputRows : public DisplayTest, public ::testing::WithParamInterface<OutputCase> {};

// Checks the tail of the display, since the outputs form its last section, whatever rows come
// before them.
TEST_P(OutputRows, NameEachOutputsConfiguration) {
  DisplaySetup setup;
  // Names are numbered by position (CMD_0, CMD_1), while the label carries the code, which ties
  // each displayed row back to its input.
  for (std::uint16_t code : GetParam().codes)
    setup.outputs.push_back({"CMD_" + std::to_string(setup.outputs.size()), code, 0, "Out " + std::to_string(code)});
  const Rows rows = DisplayedRows(setup);
  Rows expected;
  for (std::size_t k = 0; k < GetParam().codes.size(); ++k)
    expected.push_back({L"Out " + std::to_wstring(GetParam().codes[k]), GetParam().names[k]});
  EXPECT_EQ(rows.back(), kEmpty);
  // Takes as many rows as there are codes, counting back from the closing empty row. The size is
  // cast to a signed type because the iterator offset is negative.
  EXPECT_THAT(Rows(rows.end() - 1 - static_cast<long>(expected.size()), rows.end() - 1), ElementsAreArray(expected));
}

// One text for two situations: a code that has no name, and the negative half of a pair that is
// reported on its positive half.
const wchar_t* const kNoConfiguration = L"Command not used or negative part of a twin command";

// In the first case 10252 makes 10248 asynchronous, while 10249 has no partner in the list and
// stays synchronous. The second case puts some negative halves before their positive ones, so the
// order of the outputs must not matter. The stepper motor's 6146 and 6148 are negative outputs
// that do have a name of their own.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutputRows,
    ::testing::Values(
        OutputCase{{10248, 10252, 10249},
                   {L"Fly by wire PWM twin command positive asynchronous output (bank 1)", kNoConfiguration,
                    L"Fly by wire PWM twin command positive synchronous output (bank 2)"}},
        OutputCase{{10263, 10262, 10269, 10268, 10256, 10259},
                   {kNoConfiguration, L"H-Bridge PWM twin command positive asynchronous output 1", kNoConfiguration,
                    L"Valve lift loop PWM twin command positive asynchronous output 2",
                    L"Turbo servo loop PWM twin command positive asynchronous output (bank 1)", kNoConfiguration}},
        OutputCase{{6146, 6148, 6149, 1, 8202, 4099},
                   {L"Intake air stepper motor phase A twin command negative output",
                    L"Intake air stepper motor phase B twin command negative output", kNoConfiguration, kNoConfiguration,
                    kNoConfiguration, kNoConfiguration}},
        OutputCase{{4096, 4108, 8192, 8216, 12288, 12289, 14336, 16384, 18432},
                   {L"On-Off fixed state command", L"On-Off air compressor command", L"PWM programmable command",
                    L"Fuel pressure PWM command (bank 2)", L"Angular programmable command", L"Revcounter command",
                    L"Angular programmable twin command positive output", L"Engine synchronous programmable command",
                    L"Engine synchronous programmable twin command positive output"}}));

// Each entry's identifier is turned into its name once, however many sections look for it.
TEST_F(DisplayTest, EachEntrysNameIsResolvedOnce) {
  DisplaySetup setup;
  // The items, sensors and outputs are chosen to bring the load, turbo, gearbox, fuel pressure and
  // rev-counter sections into play at once, so that several of them search the same entries.
  setup.items = {ValueItem("AFL_INTAKE_0", 0), GearboxTable(4, 1, 0)};
  setup.sensors = Measured({"TURBO_RPMMES_0", "PDLUP_SWITCH_0", "PRS_HFUEL_0", "GEAR_POS_0"});
  setup.outputs = Outputs({8213, 0x3001, 4100});
  // The rows are dropped on purpose: the test is about the requests the display leaves behind in
  // the host.
  DisplayedRows(setup);
  EXPECT_EQ(host.Requests(GetDataName).size(), 7u);
}

// The table's entry carries the code the outputs' check accepted; the row names the record's.
TEST_F(DisplayTest, CodesPresentComeFromTheTableAndNamesFromTheRecords) {
  DisplaySetup setup;
  setup.items = {ValueItem("AFL_INTAKE_0", 0)};
  // The last field gives the table's entry the code 1 while the record keeps 8199. The turbo
  // section goes by the entry and finds no turbo, whereas the output row below it still names the
  // bank 1 turbo command.
  setup.outputs = {{"CMD_TURBO", 8199, 0, "Turbo valve", 1}};
  EXPECT_THAT(DisplayedRows(setup),
              ElementsAre(Row{L"Load calculation", L"Airflow meter / RPM"}, Value(L"Not turbo-charged"), kEmpty,
                          Row{L"Turbo valve", L"PWM turbo pressure command (bank 1)"}, kEmpty));
}

}  // namespace
}  // namespace display_test
