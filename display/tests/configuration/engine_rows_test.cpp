// The engine sections of the machine configuration display: cylinders, flywheel and phases, the
// crankshaft and camshaft sensors, ignition and injection, each from a host set-up to the exact
// rows a person reads.
#include <gmock/gmock.h>

#include "display_fixture.h"

namespace display_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Takes the items by value so that a braced list can be written in the call, then moves them into
// a set-up whose other members keep their defaults.
DisplaySetup With(std::vector<host::Item> items) {
  DisplaySetup setup;
  setup.items = std::move(items);
  return setup;
}

// The flywheel word of A teeth, B of them present, in n groups.
std::uint16_t Flywheel(int a, int b, int n, bool renault = false) {
  // B takes bits 0 to 5, n - 1 bits 6 and 7, A bits 8 to 14, and bit 15 is the Renault flag. So 60
  // teeth with 58 present in one group is 0x3C3A, and 0xBC3A with the flag. A has to stay below
  // 128, B below 64 and n between 1 and 4, since nothing is masked and a larger value would spill
  // into its neighbour.
  return static_cast<std::uint16_t>((a << 8) | ((n - 1) << 6) | b | (renault ? 0x8000 : 0));
}

class EngineRows : public DisplayTest {};

TEST_F(EngineRows, TheEngineTableGivesCylindersIgnitionAndInjection) {
  // The last word, 0x4002, carries two answers: bit 1 names the injection and bit 14 the injector
  // command. LoadRows closes the expected list because the load section is shown even for a set-up
  // without any load item.
  EXPECT_THAT(DisplayedRows(With({EngineTable(6, 1, 0x4, 0x4002)})),
              ElementsAreArray(Join({{L"Cylinders #", L"6"},
                                     {L"Two banks of cylinders", L""},
                                     kEmpty,
                                     {L"Ignition type", L"Static"},
                                     kEmpty,
                                     {L"Injection type", L"Sequential one rail"},
                                     {L"Injectors command type", L"Peak and Hold"},
                                     kEmpty},
                                    LoadRows())));
}

struct BitsCase {
  std::uint16_t bits;
  const wchar_t* type;
};

class IgnitionBits : public DisplayTest, public ::testing::WithParamInterface<BitsCase> {};

TEST_P(IgnitionBits, TheFirstBitSetNamesTheIgnition) {
  // The cylinder section takes rows 0 to 2 with its closing empty row, which puts the ignition
  // type at row 3.
  const Rows rows = DisplayedRows(With({EngineTable(4, 0, GetParam().bits, 0)}));
  EXPECT_EQ(rows.at(1), Row({L"One bank of cylinders", L""}));
  EXPECT_EQ(rows.at(3), Row({L"Ignition type", GetParam().type}));
}

// With several bits set the lowest decides: 0x7 is distributed and 0x6 lost spark. 0x8 lies
// outside the three known bits and reads as unknown, just like 0x0.
INSTANTIATE_TEST_SUITE_P(Cases, IgnitionBits,
                         ::testing::Values(BitsCase{0x0, L"Unknown"}, BitsCase{0x1, L"Distributed"},
                                           BitsCase{0x7, L"Distributed"}, BitsCase{0x2, L"Lost spark"},
                                           BitsCase{0x6, L"Lost spark"}, BitsCase{0x4, L"Static"},
                                           BitsCase{0x8, L"Unknown"}));

// Injection bits are tested semi-sequential first (0, 3, 6, 9), then sequential (1, 4, 7, 10),
// then direct (2, 5, 8, 11); either of bits 14 and 15 makes peak-and-hold injectors.
struct InjectionCase {
  std::uint16_t bits;
  const wchar_t* type;
  // The default lets a case name its injectors only when bit 14 or 15 is set.
  const wchar_t* injectors = L"On-Off";
};

class InjectionBits : public DisplayTest, public ::testing::WithParamInterface<InjectionCase> {};

TEST_P(InjectionBits, TheFirstBitInTheirOrderNamesTheInjection) {
  // The ignition bit is fixed at 1 so that only the injection word varies. Its section starts at
  // row 5, after three cylinder rows and two ignition rows.
  const Rows rows = DisplayedRows(With({EngineTable(4, 0, 1, GetParam().bits)}));
  EXPECT_EQ(rows.at(5), Row({L"Injection type", GetParam().type}));
  EXPECT_EQ(rows.at(6), Row({L"Injectors command type", GetParam().injectors}));
}

// The cases with two type bits fix the order of the test. 0x0202 sets bits 1 and 9 and is
// semi-sequential, where a scan from bit 0 upward would stop at bit 1 and call it sequential;
// 0x0404 sets bits 2 and 10 and is sequential for the same reason. Without a type bit, as in
// 0x1000 or 0x8000, the type is an empty text and not "Unknown" as for the ignition, while the
// injector row is still shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, InjectionBits,
    ::testing::Values(InjectionCase{0x0000, L""}, InjectionCase{0x0001, L"Semi sequential one rail"},
                      InjectionCase{0x0008, L"Semi sequential rail 1 to rail 2"},
                      InjectionCase{0x0040, L"Semi sequential rail 1 to rail 1+2"},
                      InjectionCase{0x0202, L"Semi sequential rail 1+2 to rail 1+2"},
                      InjectionCase{0x0012, L"Sequential one rail"},
                      InjectionCase{0x0010, L"Sequential rail 1 to rail 2"},
                      InjectionCase{0x0080, L"Sequential rail 1 to rail 1+2"},
                      InjectionCase{0x0404, L"Sequential rail 1+2 to rail 1+2"},
                      InjectionCase{0x0004, L"Direct one rail"}, InjectionCase{0x0020, L"Direct rail 1 to rail 2"},
                      InjectionCase{0x0900, L"Direct rail 1 to rail 1+2"},
                      InjectionCase{0x0800, L"Direct rail 1+2 to rail 1+2"}, InjectionCase{0x1000, L""},
                      InjectionCase{0x4001, L"Semi sequential one rail", L"Peak and Hold"},
                      InjectionCase{0x8000, L"", L"Peak and Hold"}));

struct FlywheelCase {
  std::uint16_t word;
  const wchar_t* text;
};

class FlywheelText : public DisplayTest, public ::testing::WithParamInterface<FlywheelCase> {};

// The phase word is 0 and no camshaft has teeth, so the phase row stays the same in each case and
// only the flywheel text changes.
TEST_P(FlywheelText, ShowsTheTeethAndTheGroupsOfMissingOrExtraTeeth) {
  EXPECT_THAT(DisplayedRows(With({FlywheelTable(GetParam().word, 300, 0, {})})),
              ElementsAreArray(Join({{L"Flywheel type", GetParam().text},
                                     {L"Phase not used or not present", L""},
                                     {L"Minimum RPM for synchronization lost test", L"300"},
                                     kEmpty},
                                    LoadRows())));
}

// The size of a group is the difference between A and B divided by n, with the remainder dropped.
// 60 and 57 in two groups give 3 / 2 = 1, hence "60-1-1"; 60 and 59 give 1 / 2 = 0, which reads as
// all the same. When B is the larger the groups are added, as in "24+1+1". The Renault flag
// changes the text only where teeth are missing: with 60 of 60 or with extra teeth it has no
// effect.
INSTANTIATE_TEST_SUITE_P(Cases, FlywheelText,
                         ::testing::Values(FlywheelCase{Flywheel(60, 58, 1), L"60-2 teeth"},
                                           FlywheelCase{Flywheel(60, 58, 1, true), L"60 teeth Renault RS type"},
                                           FlywheelCase{Flywheel(60, 60, 1), L"60 teeth all the same"},
                                           FlywheelCase{Flywheel(60, 60, 1, true), L"60 teeth all the same"},
                                           FlywheelCase{Flywheel(36, 34, 2), L"36-1-1 teeth"},
                                           FlywheelCase{Flywheel(60, 57, 2), L"60-1-1 teeth"},
                                           FlywheelCase{Flywheel(60, 59, 2), L"60 teeth all the same"},
                                           FlywheelCase{Flywheel(24, 26, 1), L"24+2 teeth"},
                                           FlywheelCase{Flywheel(24, 27, 2, true), L"24+1+1 teeth"},
                                           FlywheelCase{Flywheel(12, 0, 4), L"12-3-3-3-3 teeth"}));

struct PhaseCase {
  const char* name;
  // The low bits hold the kind of the engine phase. Above them come four camshaft codes of two
  // bits each: bits 8 and 9 for the engine phase, then 10 and 11, 12 and 13, 14 and 15 for
  // auxiliary phases 1 to 3.
  std::uint16_t phase;
  // Entry 0 belongs to the engine phase and entries 1 to 3 to the auxiliary phases. The count is
  // in the low byte, so 0x0503 means 3 teeth, and a count of 0 leaves an auxiliary phase out.
  std::array<std::uint16_t, 4> teeth;
  Rows rows;  // between the flywheel row and the minimum rpm row
};

class PhaseRows : public DisplayTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(PhaseRows, DescribeTheEnginePhaseAndTheAuxiliaryPhasesAfterIt) {
  // The flywheel word and the rpm are held constant, so the rows of a case stand between two known
  // rows; a surplus or missing phase row fails the comparison of the whole list.
  const Rows rows = DisplayedRows(With({FlywheelTable(Flywheel(60, 58, 1), 0, GetParam().phase, GetParam().teeth)}));
  EXPECT_THAT(rows, ElementsAreArray(Join(Join({{L"Flywheel type", L"60-2 teeth"}}, GetParam().rows),
                                          Join({{L"Minimum RPM for synchronization lost test", L"0"}, kEmpty},
                                               LoadRows()))));
}

// In 0xC409 the kind is 9, which has no text, yet the auxiliary phases still follow. Bits 10 and
// 11 are 1, bank 1 exhaust, for phase 1, and bits 14 and 15 are 3, bank 2 exhaust, for phase 3;
// phase 2 has no teeth and gets no row. Kinds 0 and 6 suppress the auxiliary rows even when teeth
// are given, and so does kind 3 when the engine camshaft has none. 0x0085 shows that bit 7 does
// not alter the kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhaseRows,
    ::testing::Values(
        PhaseCase{"NotUsed", 0x0000, {4, 2, 0, 0}, {{L"Phase not used or not present", L""}}},
        PhaseCase{"NoToothOnTheEngineCamshaft", 0x0003, {0, 2, 0, 0}, {{L"Phase not used or not present", L""}}},
        PhaseCase{"DynamicalSearch", 0x0006, {4, 2, 0, 0}, {{L"Engine phased by dynamical search", L""}}},
        PhaseCase{"PhasePressure", 0x0007, {4, 0, 0, 0}, {{L"Engine phased by phase pressure", L""}}},
        PhaseCase{"TeethState", 0x0001, {4, 0, 0, 0},
                  {{L"Engine phased on bank 1 intake camshaft", L"Mark on teeth state, 4 camshaft teeth"}}},
        PhaseCase{"CrankshaftRoundEmpty", 0x0102, {2, 0, 0, 0},
                  {{L"Engine phased on bank 1 exhaust camshaft", L"Mark on one crankshaft round empty, 2 camshaft teeth"}}},
        PhaseCase{"RegularTeeth", 0x0203, {1, 0, 0, 0},
                  {{L"Engine phased on bank 2 intake camshaft", L"Mark on regular teeth, 1 camshaft tooth"}}},
        PhaseCase{"MissingTooth", 0x0304, {0x0503, 0, 0, 0},
                  {{L"Engine phased on bank 2 exhaust camshaft", L"Mark on one missing tooth, 3 camshaft teeth"}}},
        PhaseCase{"SupplementaryTooth", 0x0085, {4, 0, 0, 0},
                  {{L"Engine phased on bank 1 intake camshaft", L"Mark on one supplementary tooth, 4 camshaft teeth"}}},
        PhaseCase{"UnknownKindWithAuxiliaryPhases", 0xC409, {4, 0x0302, 0, 1},
                  {{L"Engine phased on bank 1 intake camshaft", L"Unknown type"},
                   {L"Auxiliary phase 1 on bank 1 exhaust camshaft", L"2 camshaft teeth"},
                   {L"Auxiliary phase 3 on bank 2 exhaust camshaft", L"1 camshaft tooth"}}},
        PhaseCase{"AuxiliaryPhaseTwo", 0x2001, {4, 0, 6, 0},
                  {{L"Engine phased on bank 1 intake camshaft", L"Mark on teeth state, 4 camshaft teeth"},
                   {L"Auxiliary phase 2 on bank 2 intake camshaft", L"6 camshaft teeth"}}},
        PhaseCase{"NoAuxiliaryRowAfterAPhaseNotDescribed", 0x0006, {4, 2, 3, 1},
                  {{L"Engine phased by dynamical search", L""}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(EngineRows, TheAdvanceShowsTheHostsValueTextTrimmedInDegrees) {
  // The item's number is 125 but the row reads 12.5, so the display has to use the host's text and
  // not format the number itself. The tab and the spaces around the text check that both ends are
  // trimmed.
  EXPECT_THAT(DisplayedRows(With({FlywheelTable(Flywheel(60, 58, 1), 250, 0, {}),
                                  ValueItem("AVANCE_RPMH_0", 125, " \t12.5  ")})),
              ElementsAreArray(Join({{L"Flywheel type", L"60-2 teeth"},
                                     {L"Phase not used or not present", L""},
                                     {L"Top Dead Center advance", L"12.5 °"},
                                     {L"Minimum RPM for synchronization lost test", L"250"},
                                     kEmpty},
                                    LoadRows())));
  const host::Request asked = host.Requests(GetValueText, "AVANCE_RPMH_0").at(0);
  EXPECT_EQ(asked.SentInt(), 0) << "row 0, column 0";
}

// The sensors: the crankshaft's, then those of the phases the flywheel table uses, each by its
// own label. The engine phase's sensor follows the phase kind alone.
TEST_F(EngineRows, EachSensorInUseShowsItsLabelAndKind) {
  // Kind 6 is a dynamical search and needs no engine phase sensor, so phase A is left out although
  // its camshaft has 4 teeth. Phases B and D have teeth (2 and 3) and are shown, while C has 0 and
  // is not, although its table exists.
  const Rows rows = DisplayedRows(With({FlywheelTable(Flywheel(60, 58, 1), 0, 0x0006, {4, 2, 0, 3}),
                                        SensorKindTable("TAB_CNFSRNREG", true, "Crankshaft sensor"),
                                        SensorKindTable("TAB_CNFSRNPHA", false, "Engine phase sensor"),
                                        SensorKindTable("TAB_CNFSRNPHB", false, "Phase B sensor"),
                                        SensorKindTable("TAB_CNFSRNPHC", true, "Phase C sensor"),
                                        SensorKindTable("TAB_CNFSRNPHD", true, "Phase D sensor")}));
  // The auxiliary sensors appear even though kind 6 gives no auxiliary phase rows: the sensor
  // section looks at the teeth on its own.
  EXPECT_THAT(rows, ElementsAreArray(Join({{L"Flywheel type", L"60-2 teeth"},
                                           {L"Engine phased by dynamical search", L""},
                                           {L"Minimum RPM for synchronization lost test", L"0"},
                                           kEmpty,
                                           {L"Crankshaft sensor", L"Inductive"},
                                           {L"Phase B sensor", L"Hall effect"},
                                           {L"Phase D sensor", L"Inductive"},
                                           kEmpty},
                                          LoadRows())));
}

TEST_F(EngineRows, TheEnginePhaseSensorShowsForAPhaseWithoutItsTeeth) {
  // Kind 9 with no teeth separates the two rules: the phase row needs teeth and the sensor row
  // does not. Without a crankshaft table the phase sensor comes first in its section, at row 4
  // after the flywheel section's three rows and empty row.
  const Rows rows = DisplayedRows(With({FlywheelTable(Flywheel(60, 58, 1), 0, 0x0009, {0, 0, 0, 0}),
                                        SensorKindTable("TAB_CNFSRNPHA", false, "Engine phase sensor")}));
  EXPECT_EQ(rows.at(1), Row({L"Phase not used or not present", L""}));
  EXPECT_EQ(rows.at(4), Row({L"Engine phase sensor", L"Hall effect"}));
}

TEST_F(EngineRows, ASensorTableOfAnotherClassOrSizeShowsNothing) {
  // Built like a valid table and then given another access word, so that its class alone can be
  // the reason it is left out.
  host::Item otherClass = SensorKindTable("TAB_CNFSRNREG", true, "Crankshaft sensor");
  otherClass.accessWord = static_cast<std::int32_t>(0x88000000u);
  // Phase B has 2 teeth below, so its sensor would be due; only the table's length of three words
  // keeps it out.
  host::Item tooLong = WordTable("TAB_CNFSRNPHB", 3, {{1, 1}});
  // With both tables refused the whole sensor section disappears, its closing empty row included,
  // and the load rows follow the flywheel section directly.
  EXPECT_THAT(DisplayedRows(With({FlywheelTable(Flywheel(60, 58, 1), 0, 0, {0, 2, 0, 0}), otherClass, tooLong})),
              ElementsAreArray(Join({{L"Flywheel type", L"60-2 teeth"},
                                     {L"Phase not used or not present", L""},
                                     {L"Minimum RPM for synchronization lost test", L"0"},
                                     kEmpty},
                                    LoadRows())));
}

}  // namespace
}  // namespace display_test
