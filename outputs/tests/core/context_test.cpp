// Run, close and save of the outputs, driven through the exports: what the host receives, what
// the report window holds and what a person sees in message boxes.
#include <gmock/gmock.h>

#include "outputs_fixture.h"
#include "platform/ui.h"
#include "runtime/config_tables.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Two synchronous-injection commands, a PWM output at 250 Hz and a fixed-state output.
OutputsSetup Clean() {
  OutputsSetup setup;
  setup.Add({"CMD_PWM", Record(0x2000, 0x8000, 250)});
  setup.Add({"CMD_FIXED", Record(0x1000, 0x0001)});
  return setup;
}

// The same with the PWM output's frequency out of its limits.
OutputsSetup WithErrors() {
  OutputsSetup setup = Clean();
  setup.commands[2].record[16] = 5;
  return setup;
}

class Lifecycle : public OutputsTest {
 protected:
  void LoadAndRun(const OutputsSetup& setup = Clean()) {
    Load(setup);
    Run();
  }
  std::vector<std::uint16_t> ConfigurationTable() { return Item(kSummary).words; }
};

TEST_F(Lifecycle, RunChecksEveryCommandAndPublishesTheConfigurationTable) {
  LoadAndRun();
  EXPECT_THAT(Sent(ReadData, kCommandTable), SizeIs(1));
  for (const char* variable : {"TAB_CNFSYN1_0", "TAB_CNFSYN2_0", "CMD_PWM", "CMD_FIXED"})
    EXPECT_THAT(Marks(variable), ElementsAre(0)) << variable;
  std::vector<std::uint16_t> words = ConfigurationTable();
  CommandConfigTable table(words);
  ASSERT_EQ(table.EntryCount(), 4);
  EXPECT_EQ(words[0], 26);
  const std::uint16_t codes[] = {1, 1, 0x2000, 0x1000};
  const char* names[] = {"TAB_CNFSYN1_0", "TAB_CNFSYN2_0", "CMD_PWM", "CMD_FIXED"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(table.ConfigurationCode(i), codes[i]);
    EXPECT_EQ(table.Identifier(i), Item(names[i]).id);
  }
  std::optional<host::ReportWindow> report = Report();
  ASSERT_TRUE(report);
  EXPECT_FALSE(report->visible);
  EXPECT_THAT(Sent(EndAction, kCommandTable), IsEmpty());
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(Lifecycle, ACommandThatFailsIsPublishedAsUnused) {
  LoadAndRun(WithErrors());
  std::vector<std::uint16_t> words = ConfigurationTable();
  CommandConfigTable table(words);
  EXPECT_EQ(table.ConfigurationCode(2), 1);
  EXPECT_EQ(table.Identifier(2), Item("CMD_PWM").id);
  EXPECT_THAT(Marks("CMD_PWM"), ElementsAre(1));
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18007})));
}

TEST_F(Lifecycle, ASecondRunWhileConfiguredDoesNothing) {
  LoadAndRun();
  host.ClearLog();
  Run();
  EXPECT_THAT(host.Log(), IsEmpty());
}

TEST_F(Lifecycle, CloseAndSaveWithAnotherNameDoNothing) {
  LoadAndRun(WithErrors());
  host.ClearLog();
  Call("CLSSETCMD", "OTHER");
  Call("SAVSETCMD", "OTHER");
  EXPECT_THAT(host.Log(), IsEmpty());
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18007})));
}

TEST_F(Lifecycle, CloseAnalysesOnceMoreDropsTheWindowAndARunStartsAgain) {
  LoadAndRun(WithErrors());
  host.ClearLog();
  Call("CLSSETCMD", kCommandTable);
  EXPECT_THAT(Sent(WriteData, kSummary), SizeIs(1));  // the close judged the configuration
  EXPECT_FALSE(Report());
  host.ClearLog();
  Call("VALMPCCMD", kPhaseMapMpc);
  Call("CLSSETCMD", kCommandTable);
  EXPECT_THAT(host.Log(), IsEmpty());
  EXPECT_EQ(Text("VALAUXCMD", 1, 1), "        ");
  // Closed while unusable: the save is refused, with the major error, until the next run.
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
  EXPECT_THAT(Rows(), ElementsAre("VELTRANE MAJOR ERROR", "This Veltrane cannot be used and cannot be saved:",
                                  "Homogeneity control of auxiliary commands configurations aborted.",
                                  "Contact Quiral", ""));
  Item("CMD_PWM").words[16] = 250;
  Run();
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Item("CMD_PWM").errorMark, 0);
  host.ClearLog();
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Refusals(), IsEmpty());
}

TEST_F(Lifecycle, SaveOfAConfigurationWithErrorsShowsTheClosedReportAndRefuses) {
  LoadAndRun(WithErrors());
  ASSERT_TRUE(platform::Ui(Report()->handle).Item(1).Click());
  EXPECT_THAT(Rows(), IsEmpty());  // closed by the user
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18007})));
  EXPECT_THAT(Refusals(), ElementsAre(-3));
}

TEST_F(Lifecycle, SaveOfAValidConfigurationIsAllowed) {
  LoadAndRun();
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Refusals(), IsEmpty());
  EXPECT_FALSE(Report()->visible);
}

// A command whose variable is not a configuration item is not checked and blocks nothing.
TEST_F(Lifecycle, ACommandThatIsNoConfigurationItemStaysUncheckedAndTheSaveIsAllowed) {
  OutputsSetup setup = WithErrors();
  Load(setup);
  Item("CMD_PWM").accessWord = 0;
  Run();
  EXPECT_THAT(Marks("CMD_PWM"), IsEmpty());
  EXPECT_THAT(Rows(), IsEmpty());
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Refusals(), IsEmpty());
}

// Checked with errors once, then no configuration item: the command is again not checked, so
// the save is not refused for lines nobody sees.
TEST_F(Lifecycle, ACommandThatStopsBeingAConfigurationItemIsNoLongerCountedInError) {
  LoadAndRun(WithErrors());
  Item("CMD_PWM").accessWord = 0;
  host.ClearLog();
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_THAT(Refusals(), IsEmpty());
}

TEST_F(Lifecycle, TheConnectionAndTickExportsDoNothing) {
  LoadAndRun();
  host.ClearLog();
  kestun.CallInts("DECSETCMD", machine, 0);
  kestun.CallInts("TIMSETCMD", machine, 0);
  EXPECT_THAT(host.Log(), IsEmpty());
}

// A failed run: one box, one end of the run action, and a save that shows why it is refused.
struct FailedRun {
  const char* label;
  std::function<void(host::TestHost&, host::DataSet&)> spoil;
  std::vector<std::string> boxes;  // before the major error
  bool tableRead;
  friend void PrintTo(const FailedRun& c, std::ostream* os) { *os << c.label; }
};

class FailedRunTest : public Lifecycle, public ::testing::WithParamInterface<FailedRun> {};

TEST_P(FailedRunTest, IsReportedOnceEndsTheActionAndRefusesTheSave) {
  Load(Clean());
  GetParam().spoil(host, Set());
  Run();
  std::vector<std::string> boxes = GetParam().boxes;
  boxes.push_back(std::string("ECU 8\n") + kMajorError);
  EXPECT_THAT(BoxTexts(), ElementsAreArray(boxes));
  EXPECT_THAT(Sent(EndAction, kCommandTable), SizeIs(1));
  EXPECT_THAT(Sent(ReadData, kCommandTable), SizeIs(GetParam().tableRead ? 1 : 0));
  EXPECT_THAT(Sent(SetDataError, "CMD_PWM"), IsEmpty());
  EXPECT_FALSE(Report());
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
  EXPECT_THAT(Rows(), ElementsAre("VELTRANE MAJOR ERROR", "This Veltrane cannot be used and cannot be saved:",
                                  "Homogeneity control of auxiliary commands configurations aborted.",
                                  "Contact Quiral", ""));
  // Nothing half-read is acted on, and a second save shows the same window.
  host.ClearLog();
  desktop.ClearBoxes();
  Call("VALMPCCMD", kPhaseMapMpc);
  EXPECT_EQ(Text("VALAUXCMD", Item("CMD_PWM").id, 1), "        ");
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(host.Log(), ElementsAre(::testing::Field(&host::Request::code, RefuseSave)));
  EXPECT_THAT(host::ReportWindows(), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(
    Host, FailedRunTest,
    ::testing::Values(
        FailedRun{"ListMaskMissing", [](host::TestHost&, host::DataSet& s) { s.userValues.erase("VALUSER_LSTPID"); },
                  {}, false},
        FailedRun{"ListMaskZero", [](host::TestHost&, host::DataSet& s) { s.userValues["VALUSER_LSTSEL"] = 0; }, {},
                  false},
        FailedRun{"TableRefused", [](host::TestHost&, host::DataSet& s) { s.Find(kCommandTable)->ints[12 + 15] = 7; },
                  {}, true},
        FailedRun{"TableUnreadable", [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, 3, kCommandTable); },
                  {"ECU 8\nAction canceled\nDll action error"}, true},
        FailedRun{"AccessLevelUnreadable",
                  [](host::TestHost& h, host::DataSet& s) {
                    h.Fail(GetAccessLevel, 4);
                    s.userValues.erase("VALUSER_LSTSYC");
                  },
                  {"ECU 8\nAction canceled\nAcces rights too low", "ECU 8\nAction canceled\nAcces rights too low"},
                  false}),
    [](const auto& c) { return std::string(c.param.label); });

TEST_F(Lifecycle, AFailedRunMayBeRunAgain) {
  Load(Clean());
  Set().userValues["VALUSER_LSTPIL"] = 0;
  Run();
  Set().userValues["VALUSER_LSTPIL"] = 0x40;
  desktop.ClearBoxes();
  Run();
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Marks("CMD_PWM"), ElementsAre(0));
}

// The host may call any export while a message box of the plug-in is open. A close (and a new
// run) during a box of the analysis drops what the analysis works on: it stops there.
class ReEntry : public Lifecycle {
 protected:
  // The first mark of CMD_PWM fails; its box is answered after the host's calls.
  void FailFirstMark(std::function<void()> meanwhile) {
    host.Fail(SetDataError, 3, "CMD_PWM", 1);
    desktop.AnswerNextBox([meanwhile](const platform::MessageBoxInfo&) {
      meanwhile();
      return IDOK;
    });
  }
};

TEST_F(ReEntry, ACloseDuringABoxOfTheAnalysisStopsIt) {
  Load(WithErrors());
  FailFirstMark([this] { Call("CLSSETCMD", kCommandTable); });
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll action error"));
  // The close analysed the configuration itself; the interrupted pass marked nothing after it.
  EXPECT_THAT(Marks("CMD_FIXED"), ElementsAre(0));
  EXPECT_THAT(Sent(WriteData, kSummary), SizeIs(1));
  EXPECT_FALSE(Report());
}

TEST_F(ReEntry, ACloseAndANewRunDuringABoxLeaveTheNewConfiguration) {
  Load(WithErrors());
  FailFirstMark([this] {
    Call("CLSSETCMD", kCommandTable);
    Item("CMD_PWM").words[16] = 250;
    Run();
  });
  Run();
  EXPECT_THAT(Marks("CMD_FIXED"), ElementsAre(0, 0));
  EXPECT_THAT(Sent(WriteData, kSummary), SizeIs(2));
  EXPECT_THAT(host::ReportWindows(), SizeIs(1));
  EXPECT_THAT(Rows(), IsEmpty());
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Refusals(), IsEmpty());
}

// The report reads its names when the run creates it; a close meanwhile leaves no window and
// no analysis of the run.
TEST_F(ReEntry, ACloseWhileTheReportReadsItsNamesLeavesNoWindow) {
  Load(WithErrors());
  host.Fail(GetDataLabel, 3, "CMD_PWM", 1);
  desktop.AnswerNextBox([this](const platform::MessageBoxInfo&) {
    Call("CLSSETCMD", kCommandTable);
    return IDOK;
  });
  Run();
  EXPECT_THAT(host::ReportWindows(), IsEmpty());
  EXPECT_THAT(Sent(WriteData, kSummary), SizeIs(1));  // the close's
  host.ClearLog();
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
}

TEST_F(ReEntry, ACloseDuringTheSaveQueryStillRefusesAnUnusableConfiguration) {
  LoadAndRun(WithErrors());
  FailFirstMark([this] { Call("CLSSETCMD", kCommandTable); });
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
  EXPECT_FALSE(Report());
}

}  // namespace
}  // namespace outputs_test
