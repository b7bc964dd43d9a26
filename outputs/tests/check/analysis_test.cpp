// The analysis through the exports: the camshaft double management on old and live machines,
// and a pass that a close (or a close and a new run) interrupts from inside one of its boxes.
#include <gmock/gmock.h>

#include <functional>

#include "outputs_fixture.h"
#include "runtime/config_tables.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr std::uint16_t kAllCamshafts = 0xE400;

class Analysis : public OutputsTest {};

// Machines below 8 let the first analysis pass an incomplete double management, so that a
// configuration being built is not told at once; every later analysis (a save among them) tells.
TEST_F(Analysis, AnIncompleteDoubleManagementIsToldFromTheSecondAnalysisOnOldMachines) {
  for (std::int32_t number : {3, 9}) {
    OutputsSetup setup;
    setup.machine = number;
    setup.engineTable = EngineTable(0x0600, 0, kAllCamshafts, {1, 1, 1, 1});
    setup.Add(Command("CMD_DELAY", Record(0x2011, 0x8000, 250)));
    Load(setup);
    Run();
    std::vector<std::string> told = GeneralBlock({18037});
    EXPECT_THAT(Rows(), number >= 8 ? told : std::vector<std::string>{}) << number;
    Call("SAVSETCMD", kCommandTable);
    EXPECT_THAT(Rows(), ElementsAreArray(told)) << number;
    EXPECT_THAT(Refusals(), ElementsAre(-3)) << number;
    host.ClearLog();
  }
}

TEST_F(Analysis, ACompleteDoubleManagementIsSilent) {
  OutputsSetup setup;
  setup.engineTable = EngineTable(0x0600, 0, kAllCamshafts, {1, 1, 1, 1});
  setup.Add(Command("CMD_ADVANCE", Record(0x200D, 0x8000, 250)));
  setup.Add(Command("CMD_DELAY", Record(0x2011, 0x8000, 250)));
  Load(setup);
  Run();
  EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(Analysis, TheEngineTableLimitsTheSynchronousCommandsPulses) {
  OutputsSetup setup;
  setup.engineTable = EngineTable(0x0100, 0);  // at most 2 pulses
  setup.Add(Command("CMD_SYNC", Record(0x4000, 0x8000, 3)));
  Load(setup);
  Set().userValues["MAX_CMDSREL"] = 6;
  Run();
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18007})));
}

// While the mark of a passed check shows its box, the host gives the command's record another form
// and tells the plug-in, whose notice analyses it at once: the pass that goes on publishes the
// command as unused, not with the code of the record it passed before.
TEST_F(Analysis, ARecordReadAgainInAnotherFormDuringTheBoxOfItsMarkIsPublishedAsUnused) {
  OutputsSetup setup;
  setup.Add(Command("CMD_X", Record(0x2000, 0x8000, 250)));
  Load(setup);
  host.Fail(SetDataError, 3, "CMD_X", 1);
  desktop.AnswerNextBox([this](const platform::MessageBoxInfo&) {
    Item("CMD_X").words = {6, 4, 7};
    Call("VALSETCMD", "CMD_X");
    return IDOK;
  });
  Run();
  std::vector<std::uint16_t> words = Item(kSummary).words;
  EXPECT_EQ(CommandConfigTable(words).ConfigurationCode(2), 1);
}

// A request of the pass fails and shows its box; meanwhile the host closes the configuration (and
// runs it again). The interrupted pass asks the host nothing more.
struct Interruption {
  const char* label;
  std::int32_t code;
  std::string name;
  friend void PrintTo(const Interruption& c, std::ostream* os) { *os << c.label; }
};

class InterruptedPass : public OutputsTest, public ::testing::WithParamInterface<Interruption> {
 protected:
  // A PWM output with an error, and a pilot of MAP_PHASE_MPC with a second map.
  static OutputsSetup PilotAndError() {
    OutputsSetup setup;
    setup.Add(Command("CMD_X", Record(0x2000, 0x8000, 5)));
    Command pilot("CMD_PILOT", Record(0x4001, 0x8000, 4));
    pilot.map2 = true;
    setup.Add(pilot);
    return setup;
  }
  // The box of the failed request is answered after the host's calls; the log's length then.
  void InterruptWith(std::function<void()> hostCalls) {
    host.Fail(GetParam().code, 3, GetParam().name, 1);
    desktop.AnswerNextBox([this, hostCalls](const platform::MessageBoxInfo&) {
      hostCalls();
      requestsAfterTheBox = host.Log().size();
      return IDOK;
    });
  }
  std::size_t requestsAfterTheBox = 0;
};

TEST_P(InterruptedPass, StopsAtACloseDuringItsBox) {
  Load(PilotAndError());
  InterruptWith([this] { Call("CLSSETCMD", kCommandTable); });
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll action error"));
  EXPECT_EQ(host.Log().size(), requestsAfterTheBox);
  EXPECT_FALSE(Report());
}

TEST_P(InterruptedPass, LeavesTheNewConfigurationOfARunDuringItsBox) {
  Load(PilotAndError());
  InterruptWith([this] {
    Call("CLSSETCMD", kCommandTable);
    Run();
  });
  Run();
  EXPECT_EQ(host.Log().size(), requestsAfterTheBox);
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18007})));
  EXPECT_THAT(host::ReportWindows(), ::testing::SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, InterruptedPass,
    ::testing::Values(Interruption{"ClassWord", GetAccessWord, "CMD_X"},
                      Interruption{"Mark", SetDataError, "CMD_X"},
                      Interruption{"ConfigurationTable", WriteData, kSummary},
                      Interruption{"Description", WriteData, "CMD_X_SET"},
                      Interruption{"PilotMapRead", ReadData, "CMD_PILOT_MAP2"},
                      Interruption{"PhaseMapWrite", WriteData, kPhaseMapMpc},
                      Interruption{"PilotMapState", GetDataState, "CMD_PILOT_MAP2"},
                      Interruption{"PhaseMapState", SetDataState, kPhaseMapMpc},
                      Interruption{"PhaseMapInput", SetMapVerticalInput, kPhaseMapMpc}),
    [](const auto& c) { return std::string(c.param.label); });

}  // namespace
}  // namespace outputs_test
