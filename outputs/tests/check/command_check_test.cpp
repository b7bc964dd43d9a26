// The check of each command, driven through the run export: the report rows of each message in
// their order, which checks go on after a finding and which end, twins, peak-and-hold, the
// synchronous-injection commands and the marks by access class.
#include <gmock/gmock.h>

#include <functional>

#include "outputs_fixture.h"
#include "runtime/config_tables.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The checked command: a PWM output at 250 Hz in push-pull on an output that offers push-pull
// and peak-and-hold, with known scale inputs.
OutputsSetup OneCommand() {
  OutputsSetup setup;
  setup.Add(Command("CMD_X", Record(0x2000, 0x8000, 250)));
  return setup;
}

using Words = std::vector<std::uint16_t>;

struct Case {
  const char* label;
  std::function<void(OutputsSetup&)> change;
  std::vector<int> lines;  // of the command, in order
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }
};

class CheckTest : public OutputsTest {
 protected:
  // The command's code in the published configuration table.
  std::uint16_t Published(int command) {
    std::vector<std::uint16_t> words = Item(kSummary).words;
    return CommandConfigTable(words).ConfigurationCode(command);
  }
};

class CheckCase : public CheckTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CheckCase, ReportsTheCommandsLinesInTheirOrder) {
  OutputsSetup setup = OneCommand();
  GetParam().change(setup);
  Load(setup);
  Run();
  const std::vector<int>& lines = GetParam().lines;
  if (lines.empty()) {
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_THAT(Marks("CMD_X"), ElementsAre(0));
    EXPECT_EQ(Published(2), setup.commands[2].record[6]);
  } else {
    EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", lines)));
    EXPECT_THAT(Marks("CMD_X"), ElementsAre(1));
    EXPECT_EQ(Published(2), 1);
  }
}

Words& RecordOf(OutputsSetup& s) { return s.commands[2].record; }
void Set(OutputsSetup& s, std::size_t word, std::uint16_t value) { RecordOf(s)[word] = value; }
// A scale input pair naming an identifier the host does not know.
void Unknown(OutputsSetup& s, std::size_t low) {
  Set(s, low, 0x4321);
  Set(s, low + 1, 0x0001);
}
// The peak-and-hold words: duration, peak current (with its type bit), hold current.
void PeakHold(OutputsSetup& s, std::uint16_t duration, std::uint16_t peak, std::uint16_t hold) {
  Set(s, 7, 0x4000);
  Set(s, 17, duration);
  Set(s, 18, peak);
  Set(s, 19, hold);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CheckCase,
    ::testing::Values(
        Case{"Valid", [](OutputsSetup&) {}, {}},
        Case{"RecordOf21Words", [](OutputsSetup& s) { RecordOf(s).push_back(0); RecordOf(s)[0] = 42; }, {18000}},
        Case{"RecordOf19Words", [](OutputsSetup& s) { RecordOf(s).pop_back(); RecordOf(s)[0] = 38; }, {18000}},
        Case{"MarksWrongAndCodeNotAllowed",
             [](OutputsSetup& s) {
               Set(s, 3, 8);
               Set(s, 6, 0x2800);
               Set(s, 16, 5);
             },
             {18001, 18002}},
        Case{"UnknownCodeEndsTheChecks", [](OutputsSetup& s) { Set(s, 6, 0x2019); Set(s, 7, 0xC000); }, {18002}},
        Case{"FirstMapInputsUnknown",
             [](OutputsSetup& s) {
               Unknown(s, 8);
               Unknown(s, 10);
               Set(s, 16, 5);
             },
             {18003, 18004, 18007}},
        Case{"SecondMapInputsOfAMapUser",
             [](OutputsSetup& s) {
               Set(s, 6, 0x4000);
               Set(s, 16, 3);
               Unknown(s, 12);
               Unknown(s, 14);
             },
             {18003, 18004}},
        Case{"SecondMapInputsOfAnUnusedMap", [](OutputsSetup& s) { Unknown(s, 12); Unknown(s, 14); }, {}},
        Case{"PairsThatNameNoInput",
             [](OutputsSetup& s) {
               Set(s, 8, 0xFFFF);
               Set(s, 9, 0xFFFF);
               Set(s, 11, 0x1234);
             },
             {}},
        Case{"ParameterBelow", [](OutputsSetup& s) { Set(s, 16, 9); }, {18007}},
        Case{"ParameterAbove", [](OutputsSetup& s) { Set(s, 16, 10001); }, {18007}},
        Case{"ParameterOfACodeWithout", [](OutputsSetup& s) { Set(s, 6, 0x1001); Set(s, 16, 1); }, {18007}},
        Case{"ModeTheOutputLacks", [](OutputsSetup& s) { s.commands[2].hardware = 0x4000; Set(s, 16, 5); }, {18007, 18010}},
        Case{"TwoModes", [](OutputsSetup& s) { Set(s, 7, 0xC001); }, {18011}},
        Case{"ForcedPushPullNotMirrored", [](OutputsSetup& s) { s.commands[2].hardware = 0x0800; Set(s, 7, 0); }, {18010}},
        Case{"ForcedPeakHoldNotMirrored", [](OutputsSetup& s) { s.commands[2].hardware = 0x0400; Set(s, 7, 0); }, {18010}},
        Case{"ForcedPushPullMirrored", [](OutputsSetup& s) { s.commands[2].hardware = 0x0800; Set(s, 7, 0x0801); }, {}},
        Case{"StructureParameterAndTwoModes",
             [](OutputsSetup& s) {
               Set(s, 5, 0);
               Set(s, 16, 5);
               Set(s, 7, 0xC000);
             },
             {18001, 18007, 18011}},
        Case{"PeakHoldWithinLimits", [](OutputsSetup& s) { PeakHold(s, 1000, 1500, 1000); }, {}},
        Case{"PeakHoldTypeBitIsNoCurrent", [](OutputsSetup& s) { PeakHold(s, 1000, 0x8000 | 1500, 1000); }, {}},
        Case{"PeakCurrentOffTheStep", [](OutputsSetup& s) { PeakHold(s, 1000, 1550, 1000); }, {18013}},
        Case{"HoldCurrentOffTheStep", [](OutputsSetup& s) { PeakHold(s, 1000, 1500, 1010); }, {18013}},
        Case{"PeakDurationTooShort", [](OutputsSetup& s) { PeakHold(s, 99, 1500, 1000); }, {18013}},
        Case{"PeakDurationTooLong", [](OutputsSetup& s) { PeakHold(s, 2001, 1500, 1000); }, {18013}},
        Case{"PeakCurrentTooHigh", [](OutputsSetup& s) { PeakHold(s, 1000, 8100, 1000); }, {18013}},
        Case{"HoldCurrentBelowTheMinimum", [](OutputsSetup& s) { PeakHold(s, 1000, 1500, 400); }, {18013}},
        Case{"HoldCurrentTooHigh", [](OutputsSetup& s) { PeakHold(s, 1000, 1500, 4100); }, {18013}},
        Case{"NoCurrentStep",
             [](OutputsSetup& s) {
               s.peakHold[5] = 0;
               PeakHold(s, 1000, 1550, 1010);
             },
             {}},
        Case{"ForcedPeakHold", [](OutputsSetup& s) {
               s.commands[2].hardware = 0x0400;
               PeakHold(s, 1000, 1500, 1000);
               Set(s, 7, 0x0400);
             },
             {}}),
    [](const auto& c) { return std::string(c.param.label); });

// Twins: a positive part needs its negative part, and a negative part shares its partner's
// parameter. The partner's code counts only when it passed its check, earlier in the same
// analysis or, when it comes later in the table, in the previous one.
struct Twin {
  const char* label;
  std::uint16_t first, second;  // codes of commands 2 and 3
  std::uint16_t firstParameter, secondParameter;
  std::vector<std::string> rows;
  std::uint16_t mode = 0x8000;  // of both
  friend void PrintTo(const Twin& c, std::ostream* os) { *os << c.label; }
};

class TwinCase : public CheckTest, public ::testing::WithParamInterface<Twin> {};

TEST_P(TwinCase, ChecksThePairAgainstThePartnerThatPassed) {
  const Twin& c = GetParam();
  OutputsSetup setup;
  std::size_t a = setup.Add(Command("CMD_A", Record(c.first, c.mode, c.firstParameter)));
  std::size_t b = setup.Add(Command("CMD_B", Record(c.second, c.mode, c.secondParameter)));
  setup.Pair(a, b);
  Load(setup);
  Run();
  EXPECT_THAT(Rows(), ElementsAreArray(c.rows));
}

std::vector<std::string> SecondFails() { return CommandBlock("OUTPUT 3", {18008}); }

std::vector<std::string> BothBlocks(int line) {
  std::vector<std::string> rows = CommandBlock("OUTPUT 2", {line});
  for (const std::string& row : CommandBlock("OUTPUT 3", {line})) rows.push_back(row);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TwinCase,
    ::testing::Values(Twin{"ThrottlePair", 0x2808, 0x280C, 250, 250, {}},
                      Twin{"ThrottleWithAFreeTwinAfter", 0x2808, 0x2800, 250, 250, SecondFails()},
                      Twin{"ThrottleWithAFreeTwinBefore", 0x2800, 0x2808, 250, 250, SecondFails()},
                      Twin{"NegativePartWithAnotherParameter", 0x2808, 0x280C, 250, 300, SecondFails()},
                      Twin{"NegativePartBeforeItsPartner", 0x280C, 0x2808, 250, 300, SecondFails()},
                      Twin{"NegativePartOfAnotherPair", 0x2809, 0x280C, 250, 250, SecondFails()},
                      Twin{"UnusedBesideTheThrottle", 0x2808, 0x0001, 250, 0, SecondFails()},
                      Twin{"FreeTwinBesideAnUnusedOutput", 0x2800, 0x0001, 250, 0, {}},
                      Twin{"ThrottleWithoutPushPull", 0x2808, 0x280C, 250, 250, BothBlocks(18012), 0},
                      Twin{"StepperPhaseAAlone", 0x1801, 0x1802, 50, 50, GeneralBlock({18059})}),
    [](const auto& c) { return std::string(c.param.label); });

// The PID configurations take their second map's inputs as the differential and integral inputs.
TEST_F(CheckTest, ThePidConfigurationsNameTheirInputsSo) {
  OutputsSetup setup;
  std::size_t motor = setup.Add(Command("CMD_MOTOR", Record(0x280A, 0x8000, 250)));
  std::size_t negative = setup.Add(Command("CMD_MOTOR_N", Record(0x280E, 0x8000, 250)));
  setup.Pair(motor, negative);
  for (std::size_t low : {8u, 12u, 14u}) {
    setup.commands[motor].record[low] = 0x4321;
    setup.commands[motor].record[low + 1] = 1;
  }
  Load(setup);
  Run();
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18003, 18005, 18006})));
}

// The synchronous-injection commands must be unused for an 8-injection-output operation.
TEST_F(CheckTest, TheSynchronousInjectionCommandsMustBeUnusedForEightInjectionOutputs) {
  OutputsSetup setup = OneCommand();
  setup.engineValue = 1;
  setup.commands[0].record = Record(0x1001);
  setup.commands[0].record[16] = 7;  // the parameter is not looked at
  Load(setup);
  Run();
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 0", {18009})));
  EXPECT_THAT(Marks(kSyn1), ElementsAre(1));
  EXPECT_THAT(Marks(kSyn2), ElementsAre(0));
}

TEST_F(CheckTest, WithoutEightInjectionOutputsTheSynchronousInjectionCommandsMayBeUsed) {
  OutputsSetup setup = OneCommand();
  setup.commands[1].record = Record(0x1001, 0x8000);
  Load(setup);
  Run();
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_THAT(Marks(kSyn2), ElementsAre(0));
}

// A class word of 0x88000000 counts as a configuration item for the check and is marked; one of
// 0x40000000 is checked but never marked; one of another class is not checked at all.
TEST_F(CheckTest, MarksFollowTheAccessClass) {
  struct Class {
    std::uint32_t word;
    std::vector<std::int32_t> marks;
    bool rows;
  };
  for (const Class& c : {Class{0x80000000, {1}, true}, Class{0x88000000, {1}, true}, Class{0x40000000, {}, true},
                         Class{0xC8000000, {}, false}, Class{0x20000000, {}, false}}) {
    OutputsSetup setup = OneCommand();
    setup.commands[2].record[16] = 5;
    host.AddMachine(setup.Build());
    Item("CMD_X").accessWord = static_cast<std::int32_t>(c.word);
    host.ClearLog();
    Run();
    EXPECT_EQ(Marks("CMD_X"), c.marks) << std::hex << c.word;
    EXPECT_EQ(Rows().empty(), !c.rows) << std::hex << c.word;
    Call("CLSSETCMD", kCommandTable);
  }
}

TEST_F(CheckTest, AFailedMarkIsReportedOnceAndChangesNothingElse) {
  OutputsSetup setup = OneCommand();
  setup.commands[2].record[16] = 5;
  Load(setup);
  host.Fail(SetDataError, 3, "CMD_X");
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll action error"));
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18007})));
  EXPECT_THAT(Marks("CMD_X"), ElementsAre(1));  // the request that failed
}

}  // namespace
}  // namespace outputs_test
