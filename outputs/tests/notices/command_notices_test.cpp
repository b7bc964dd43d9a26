// The notices of the commands' variables, the mass edit that suspends the analysis and the
// engine table: what is reread, what is analysed, and the records a mass edit restores.
#include <gmock/gmock.h>

#include "objects_fixture.h"

namespace outputs_test {
namespace {

using host::TestHost;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class CommandNotices : public ObjectsTest {
 protected:
  // Two PWM outputs that may be push-pull or peak-and-hold.
  static OutputsSetup TwoOutputs() {
    OutputsSetup setup;
    setup.Add(Command("CMD_A", Record(0x2000, 0x8000, 100)));
    setup.Add(Command("CMD_B", Record(0x2000, 0x8000, 100)));
    return setup;
  }
  // The analyses so far: each writes the command configuration table.
  std::size_t Analyses() const { return host.Requests(WriteData, kSummary).size(); }
  std::vector<std::uint16_t>& Words(const std::string& variable) { return Item(variable).words; }
  void MassEdit(const std::function<void()>& edit) { host::outputs::MassEdit(host, NotifyPlugin(kestun), machine, edit); }
};

TEST_F(CommandNotices, AChangedVariableIsReadAgainAndAnalysed) {
  LoadWatched(TwoOutputs());
  Run();
  HostWrite(host, machine, "CMD_A", Record(0x2000, 0x8000, 5));
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18007})));
  EXPECT_EQ(Analyses(), 2u);
}

TEST_F(CommandNotices, ANoticeThatConcernsNoCommandOrIsNotToBeActedOnChangesNothing) {
  LoadWatched(TwoOutputs());
  Run();
  Words("CMD_A")[16] = 5;
  host.ClearLog();
  Call("VALSETCMD", "CMD_A_SET");
  Call("VALSETCMD", "");
  EXPECT_THAT(host.Log(), IsEmpty()) << "a name of no command asks nothing";
  Item("CMD_A").valid = 0;
  Call("VALSETCMD", "CMD_A");
  host.Fail(GetDataValid, 2, "CMD_B");
  Call("VALSETCMD", "CMD_B");
  EXPECT_EQ(Analyses(), 0u);
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll target error"));
}

TEST_F(CommandNotices, ARecordOfAnotherLengthIsAnalysedAsOfUnknownForm) {
  LoadWatched(TwoOutputs());
  Run();
  for (const std::vector<std::uint16_t>& record : {std::vector<std::uint16_t>{8, 4, 7, 9}, [] {
         std::vector<std::uint16_t> r = Record(0x2000, 0x8000, 100);
         r.push_back(0);
         r[0] = 42;
         return r;
       }()}) {
    HostWrite(host, machine, "CMD_A", record);
    EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18000}))) << record.size();
  }
}

// While a mass edit runs, notices only read the records again; at its end the configuration is
// analysed once.
TEST_F(CommandNotices, AMassEditIsAnalysedOnceAtItsEnd) {
  LoadWatched(TwoOutputs());
  Run();
  MassEdit([this] {
    HostWrite(host, machine, "CMD_A", Record(0x2000, 0x8000, 5));
    HostWrite(host, machine, "CMD_B", Record(0x2000, 0x8000, 6));
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(Analyses(), 1u);
    EXPECT_THAT(host.Requests(ReadData, "CMD_B"), ::testing::SizeIs(2)) << "read again";
  });
  EXPECT_EQ(Analyses(), 2u);
  EXPECT_THAT(Rows(), ElementsAreArray(Join({CommandBlock("OUTPUT 2", {18007}), CommandBlock("OUTPUT 3", {18007})})));
  Call("EMASETCMD", "");
  EXPECT_EQ(Analyses(), 2u) << "no edit to end";
}

// A record that took a mode its output cannot have gets back its mode and peak-and-hold words
// from its last check and is written back; the notice of that write is its echo.
TEST_F(CommandNotices, AMassEditRestoresTheModesOutputsCannotTake) {
  for (TestHost::Timing timing : {TestHost::Timing::Inside, TestHost::Timing::After}) {
    SCOPED_TRACE(timing == TestHost::Timing::Inside ? "inside the write" : "after the export");
    host.ClearHooks();
    host.ClearLog();
    OutputsSetup setup = TwoOutputs();
    setup.commands[3].hardware = 0x0400;  // forced peak and hold
    setup.commands[3].record = Record(0x2000, 0x0400, 100);
    setup.commands[3].record[17] = 500;
    setup.commands[3].record[18] = 1000;
    setup.commands[3].record[19] = 800;
    LoadWatched(setup, timing);
    Run();
    ASSERT_THAT(Rows(), IsEmpty());
    std::vector<std::uint16_t> twoModes = Record(0x2000, 0xC000, 120);
    std::vector<std::uint16_t> notForced = Record(0x2000, 0x0001, 120);
    notForced[17] = 700;
    MassEdit([&] {
      HostWrite(host, machine, "CMD_A", twoModes);
      HostWrite(host, machine, "CMD_B", notForced);
    });
    std::vector<std::uint16_t> restoredA = Record(0x2000, 0x8000, 120);
    std::vector<std::uint16_t> restoredB = Record(0x2000, 0x0400, 120);
    restoredB[17] = 500;
    restoredB[18] = 1000;
    restoredB[19] = 800;
    EXPECT_EQ(Words("CMD_A"), restoredA);
    EXPECT_EQ(Words("CMD_B"), restoredB);
    EXPECT_THAT(Rows(), IsEmpty());
    // Inside the writes each echo is swallowed; after the export only the first is, and the
    // second is read and analysed like any change.
    EXPECT_EQ(Analyses(), timing == TestHost::Timing::Inside ? 2u : 3u);
    Call("CLSSETCMD", kCommandTable);
  }
}

TEST_F(CommandNotices, OnlyARecordOfTwentyWordsIsRestoredFromACopyOfTwentyWords) {
  OutputsSetup setup = TwoOutputs();
  std::vector<std::uint16_t> longRecord = Record(0x2000, 0x8000, 100);
  longRecord.push_back(0);
  longRecord[0] = 42;
  setup.commands[3].record = longRecord;  // checked as a record of unknown form
  LoadWatched(setup);
  Run();
  MassEdit([&] {
    HostWrite(host, machine, "CMD_A", {12, 4, 7, 9, 11, 0xC000});  // six words, its mode word missing
    HostWrite(host, machine, "CMD_B", Record(0x2000, 0xC000, 100));
  });
  EXPECT_THAT(host.Requests(WriteData, "CMD_A"), ::testing::SizeIs(1)) << "the host's write only";
  EXPECT_THAT(host.Requests(WriteData, "CMD_B"), ::testing::SizeIs(1));
  EXPECT_THAT(Rows(), ElementsAreArray(Join({CommandBlock("OUTPUT 2", {18000}), CommandBlock("OUTPUT 3", {18011})})));
}

// A write back the host refuses causes no notice: the next one is the user's and is analysed.
TEST_F(CommandNotices, ARefusedWriteBackSwallowsNoLaterNotice) {
  LoadWatched(TwoOutputs());
  Run();
  MassEdit([this] {
    HostWrite(host, machine, "CMD_A", Record(0x2000, 0xC000, 100));
    host.Fail(WriteData, 3, "CMD_A", 1);
  });
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll action error"));
  HostWrite(host, machine, "CMD_A", Record(0x2000, 0x8000, 5));
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18007})));
}

TEST_F(CommandNotices, TheEngineTableSetsTheSynchronousPulseLimitAndIsAnalysed) {
  OutputsSetup setup;
  setup.engineTable = EngineTable(0x0600, 0);  // 12 pulses
  setup.Add(Command("CMD_SYNC", Record(0x4000, 0x8000, 3)));
  LoadWatched(setup);
  Set().userValues["MAX_CMDSREL"] = 8;
  Run();
  EXPECT_THAT(Rows(), IsEmpty());
  HostWrite(host, machine, kEngineTable, EngineTable(0x0100, 0));  // 2 pulses
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18007})));
  Call("MOTSETCMD", "ANY_NAME");
  EXPECT_EQ(Analyses(), 3u);
}

}  // namespace
}  // namespace outputs_test
