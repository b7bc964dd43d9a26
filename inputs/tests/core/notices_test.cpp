// The change notices and connection notices of the inputs, driven through the exports.
#include <gmock/gmock.h>

#include "host/host_behaviour.h"
#include "inputs_fixture.h"

namespace inputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Words = std::vector<std::uint16_t>;

class Notices : public InputsTest {
 protected:
  void Open(InputsSetup setup = EveryChannelKind(), InputsTimings timings = {}) {
    LoadAndRun(setup, timings);
    // Drops the requests of the opening, so that the tests count only what their notices cause.
    host.ClearLog();
  }
  // A check writes the summary table once, so the writes since Open count the checks.
  std::size_t Checks() const { return host.Requests(WriteData, kSummaryTable).size(); }
  // The connection exports take integers, not a name, so the fixture's Call does not fit. The
  // deferred work of the host is run here as Call does it.
  void Connect() { plovar.CallInts("CONSETSEN", machine, 0); host.RunDeferred(); }
  void Disconnect() { plovar.CallInts("DECSETSEN", machine, 0); }
};

TEST_F(Notices, TheEcuTableIsRereadAndCheckedWhenTheHostSaysSo) {
  Open();
  Call("TABSETSEN", kEcuTable);
  EXPECT_EQ(Checks(), 1u);
  // The first notice below is ignored because the table is not valid, the second because it names
  // another table. Checks and reads therefore both stay at one.
  Item(kEcuTable).valid = 0;
  Call("TABSETSEN", kEcuTable);
  Call("TABSETSEN", kMirrorTable);
  EXPECT_EQ(Checks(), 1u);
  EXPECT_THAT(Sent(ReadData, kEcuTable), SizeIs(1));
}

TEST_F(Notices, AFailedRereadIsReportedAndChecksNothing) {
  Open();
  // The last argument limits the failure to one request.
  host.Fail(ReadData, ResultDataError, kEcuTable, 1);
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll data error"));
  EXPECT_EQ(Checks(), 0u);
}

TEST_F(Notices, ARereadOfTheWrongFormIsReportedAndTheTableKept) {
  Open();
  // Only the first reread has the wrong form. The second notice reads normally and is checked,
  // which shows that the failed one left the configuration open.
  host.FailWithForm(ReadData, host::WrongForm::WordTableWrongSize, kEcuTable, 1);
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nPandrix internal error"));
  EXPECT_EQ(Checks(), 0u);
  Call("TABSETSEN", kEcuTable);
  EXPECT_EQ(Checks(), 1u);
  EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(Notices, AConversionMapIsCheckedAgainUnlessItIsBeingEdited) {
  Open();
  Item("SEN_WATER_MAP").words = ConversionMap(2, 2);
  Call("MAPSETSEN", "SEN_WATER_MAP");
  EXPECT_THAT(Rows(Window::ConversionMaps), ElementsAre("SEN_WATER_MAP", Line(18001), ""));
  // While the host edits the map, its copy is taken and nothing is checked...
  Item("SEN_WATER_MAP").editing = 1;
  // The edited copy is separate from the stored words, so the test can tell which of the two was
  // read.
  Item("SEN_WATER_MAP").editWords = ConversionMap(1, 2);
  Call("MAPEDISEN", "SEN_WATER_MAP");
  EXPECT_THAT(Sent(ReadMapEditData, "SEN_WATER_MAP"), SizeIs(1));
  // The stored map is now good, but with editing on it must not be read: the reads stay at one and
  // the three old rows stay on show.
  Item("SEN_WATER_MAP").words = ConversionMap(1, 4);
  Call("MAPSETSEN", "SEN_WATER_MAP");
  EXPECT_THAT(Sent(ReadData, "SEN_WATER_MAP"), SizeIs(1));
  EXPECT_THAT(Rows(Window::ConversionMaps), SizeIs(3));
  // ... until the editing ends.
  Item("SEN_WATER_MAP").editing = 0;
  // The end of the editing does what the notice in between was not allowed to do: it reads the
  // stored map, the second read, and clears its rows.
  Call("MAPEDISEN", "SEN_WATER_MAP");
  EXPECT_THAT(Sent(ReadData, "SEN_WATER_MAP"), SizeIs(2));
  EXPECT_THAT(Rows(Window::ConversionMaps), IsEmpty());
  // An end of editing that did not start checks nothing.
  Call("MAPEDISEN", "SEN_WATER_MAP");
  EXPECT_THAT(Sent(ReadData, "SEN_WATER_MAP"), SizeIs(2));
}

// The host may close the configuration while the plug-in reports a failed request of a notice.
TEST_F(Notices, AMapNoticeWhoseTestIsReportedWhileTheHostClosesDoesNothingMore) {
  Open();
  host.Fail(GetDataValid, ResultDataError, "SEN_CLUTCH_MAP", 1);
  // The answer runs while the plug-in is still inside its message box, so the close happens in the
  // middle of the map notice. Once the box returns, the notice must find its configuration gone
  // and stop.
  desktop.AnswerNextBox([this](const platform::MessageBoxInfo&) {
    plovar.Call("CLSSETSEN", machine, kConfigTable.c_str());
    return IDOK;
  });
  Call("MAPSETSEN", "SEN_CLUTCH_MAP");
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll data error"));
  // A read here would mean that the notice went on with a configuration already closed.
  EXPECT_THAT(Sent(ReadData, "SEN_CLUTCH_MAP"), IsEmpty());
}

TEST_F(Notices, ANoticeOfAnotherItemOrOneNotToActOnDoesNothing) {
  Open();
  // Covers the one notice with a fitting item that is not valid; the others name an item of a kind
  // their export does not watch.
  Item("SEN_WATER_MAP").valid = 0;
  Call("MAPSETSEN", "SEN_WATER_MAP");
  Call("MAPSETSEN", "SEN_WATER");
  Call("MAPEDISEN", "SEN_WATER");
  Call("MODSETSEN", "SEN_CLUTCH_MAP");
  Call("STASETSEN", "SEN_WATER_MAP");
  Call("TITSETSEN", "VAR_SCALE");
  Call("BNKSETSEN", kMirrorTable);
  // The plug-in may ask whether an item is valid and what its id is, but it must not read, write
  // or send anything.
  for (const auto& r : host.Log())
    EXPECT_TRUE(r.code == GetDataValid || r.code == GetDataId) << host::HostActionName(r.code) << " " << r.name;
}

TEST_F(Notices, AnAverageBlockIsRereadAndCheckedAgain) {
  Open();
  // Word 0 is the size in bytes, 6 words of 2 bytes = 12, so the form is right and the structure
  // itself is what gets reported as 18007.
  Item("SEN_CLUTCH_AVG").words = {12, 1, 2, 0, 0, 0};
  Call("MODSETSEN", "SEN_CLUTCH_AVG");
  EXPECT_THAT(Rows(Window::AverageMaps), ElementsAre("SEN_CLUTCH_AVG", Line(18007), ""));
}

TEST_F(Notices, TheStateOfAMeasurementGoesToItsPartner) {
  Open();
  // The partner gets 0 or 1, not the state itself: 5 arrives as 1, and 0 as 0.
  Item("SEN_OIL").state = 5;
  Call("STASETSEN", "SEN_OIL");
  EXPECT_EQ(Item("SEN_OIL_PART").state, 1);
  Item("SEN_OIL").state = 0;
  Call("STASETSEN", "SEN_OIL");
  EXPECT_EQ(Item("SEN_OIL_PART").state, 0);
}

TEST_F(Notices, ANewTitleOfACalculationOrCommunicationVariableDescribesItsMeasurement) {
  Open();
  Item("VAR_CALC").label = "Boost by calculation";
  Call("TITSETSEN", "VAR_CALC");
  // The measurement's text item takes two things: its comment names the kind of source, string
  // 18402 letter for letter, and its text is the variable's new title.
  EXPECT_EQ(Item("SEN_BOOST_TXT").comment, "Mesurement from calculation");
  EXPECT_EQ(Item("SEN_BOOST_TXT").text, "Boost by calculation");
  Item("COM_1A").label = "Network pressure";
  Call("TITSETSEN", "COM_1A");
  EXPECT_EQ(Item("SEN_NET_TXT").comment, "Measurement from external Ferolak sensor");
  EXPECT_EQ(Item("SEN_NET_TXT").text, "Network pressure");
}

TEST_F(Notices, ATitleNoticeForAVariableTheLastCheckDidNotFitIsIgnored) {
  InputsSetup setup = EveryChannelKind();
  setup.Measurement("SEN_BOOST").input = "VAR_REPL";  // not a calculation variable
  Open(setup);
  Call("TITSETSEN", "VAR_REPL");
  // Stricter than for other ignored notices: not even the validity of the variable is asked for.
  EXPECT_THAT(host.Log(), IsEmpty());
}

TEST_F(Notices, AnOptionWordChangeSendsTheDataOfItsEntriesOnAConsistentConfiguration) {
  InputsSetup setup = EveryChannelKind();
  // Two groups of conditions. The option word set to 1 meets CN9 = 1, so VAR_DATA is sent;
  // VAR_OTHER stands behind the CN0 and CN1 conditions and must not be sent with it.
  setup.enableText = "CN9 = 1 DAT = VAR_DATA CN0 = SEN_WATER CN1 = 4 DAT = VAR_OTHER";
  setup.variables.push_back({"VAR_DATA", 0, "Data"});
  setup.variables.push_back({"VAR_OTHER", 0, "Other"});
  Open(setup);
  Item(kOptionWord).value = 1;
  Call("BNKSETSEN", kOptionWord);
  auto sends = host.Requests(SendData);
  ASSERT_THAT(sends, SizeIs(1));
  EXPECT_EQ(sends[0].name, "VAR_DATA");
  EXPECT_EQ(sends[0].SentInt(), 3);
  EXPECT_EQ(Item("VAR_DATA").enabled, 1);
}

TEST_F(Notices, TheDataSentAreVariablesOfTheMachineNotYetReceived) {
  InputsSetup setup = EveryChannelKind();
  // CN9 = 0 holds without setting the option word. Of the five names only VAR_NEW qualifies: the
  // others have a flag set, an id that is not the machine's, or are no variable.
  setup.enableText = "CN9 = 0 DAT = VAR_SENT DAT = VAR_FLAGGED DAT = VAR_HOST DAT = INP_SUMMARY DAT = VAR_NEW";
  for (const char* name : {"VAR_SENT", "VAR_FLAGGED", "VAR_HOST", "VAR_NEW"}) setup.variables.push_back({name, 0, name});
  Load(setup);
  // The items exist only after Load, and the changes have to be in place before the run reads
  // them.
  Item("VAR_SENT").flag23 = 1;
  Item("VAR_FLAGGED").flag24 = 1;
  Item("VAR_HOST").id = 0x40000;
  Run();
  host.ClearLog();
  Connect();
  auto sends = host.Requests(SendData);
  ASSERT_THAT(sends, SizeIs(1));
  EXPECT_EQ(sends[0].name, "VAR_NEW");
}

struct ConnectionCase {
  std::int32_t machine;
  bool consistent;
  // At once means during the connection notice; after the check means during the table notice that
  // follows it.
  bool sentAtOnce, sentAfterCheck;
};

TEST_F(Notices, AConnectionSendsOnMachinesAbove7OnceTheConfigurationIsConsistent) {
  const ConnectionCase cases[] = {{7, true, false, false}, {7, false, false, false}, {8, true, true, false},
                                  {8, false, false, true}};
  for (const ConnectionCase& c : cases) {
    // A new host for each case, so the requests of one case are not counted in the next. The
    // plug-in is shared by all four.
    host::TestHost fresh;
    InputsSetup setup = EveryChannelKind();
    setup.machine = c.machine;
    setup.enableText = "CN9 = 0 DAT = VAR_DATA";
    setup.variables.push_back({"VAR_DATA", 0, "Data"});
    // Puts the oil temperature on a channel that makes the configuration inconsistent; kResistive
    // below undoes it.
    if (!c.consistent) setup.Measurement("SEN_OIL").channel = code::kAnalog1;
    fresh.AddMachine(setup.Build());
    plovar.Call("RUNSETSEN", c.machine, kConfigTable.c_str());
    plovar.CallInts("CONSETSEN", c.machine, 0);
    EXPECT_EQ(fresh.Requests(SendData, "VAR_DATA").size(), c.sentAtOnce ? 1u : 0u) << c.machine << c.consistent;
    // The table made consistent; its check performs the pending send.
    EcuWord(fresh.Set(c.machine), 1, 2) = code::kResistive;
    plovar.Call("TABSETSEN", c.machine, kEcuTable.c_str());
    // The count covers the whole case. On machine 8 a consistent configuration has sent at the
    // connection and must not send again, while an inconsistent one goes from 0 to 1 here.
    EXPECT_EQ(fresh.Requests(SendData, "VAR_DATA").size(), c.sentAtOnce || c.sentAfterCheck ? 1u : 0u)
        << c.machine << c.consistent;
    // Needed between cases: machines 7 and 8 each come twice, and a run on a machine still
    // configured does nothing, so the next case would test the old configuration.
    plovar.Call("CLSSETSEN", c.machine, kConfigTable.c_str());
  }
}

TEST_F(Notices, TheHostCallsTheConnectionNoticesInTheirIntegerForm) {
  InputsSetup setup = EveryChannelKind();
  setup.enableText = "CN9 = 0 DAT = VAR_DATA";
  setup.variables.push_back({"VAR_DATA", 0, "Data"});
  Open(setup);
  Item(kMirrorTable).flag23 = Item(kMirrorTable).flag24 = 1;
  // Called by name with an empty argument, the host side has to choose the integer form itself.
  // The two sends below show that the machine number arrived.
  host::HostBehaviour behaviour(host, plovar, machine);
  behaviour.Call("CONSETSEN", "");
  behaviour.Call("DECSETSEN", "");
  behaviour.Call("TIMSETSEN", "");
  EXPECT_THAT(Sent(SendData, "VAR_DATA"), SizeIs(1));
  EXPECT_THAT(Sent(SendData, kMirrorTable), SizeIs(1));
}

TEST_F(Notices, AnOptionWordChangeOfAnInconsistentConfigurationWaitsForTheCheck) {
  InputsSetup setup = EveryChannelKind();
  setup.enableText = "CN9 = 1 DAT = VAR_DATA";
  setup.variables.push_back({"VAR_DATA", 0, "Data"});
  setup.Measurement("SEN_OIL").channel = code::kAnalog1;
  // Already 1 at the opening, so the condition CN9 = 1 holds and only the inconsistency holds the
  // send back.
  setup.optionWord = 1;
  Open(setup);
  Call("BNKSETSEN", kOptionWord);
  EXPECT_THAT(host.Requests(SendData), IsEmpty());
  EcuWord(Set(), 1, 2) = code::kResistive;
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(Sent(SendData, "VAR_DATA"), SizeIs(1));
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(Sent(SendData, "VAR_DATA"), SizeIs(1));  // sent once, no longer pending
}

TEST_F(Notices, AnOptionWordNoticeInsideTheSummaryWriteOnlyMarksTheSendWhichTheCheckThenMakes) {
  InputsSetup setup = EveryChannelKind();
  setup.enableText = "CN9 = 1 DAT = VAR_DATA";
  setup.variables.push_back({"VAR_DATA", 0, "Data"});
  setup.optionWord = 1;
  // The host raises the option word notice from inside the write of the summary, that is, while a
  // check is under way.
  Open(setup, {.optionNoticeInSummaryWrite = true});
  Call("TABSETSEN", kEcuTable);
  ASSERT_THAT(Sent(SendData, "VAR_DATA"), SizeIs(1));
  // Marked inside the write, sent after the maps' check: no enable switch in between.
  const auto& log = host.Log();
  auto at = [&log](std::int32_t code, const std::string& name) {
    for (std::size_t k = 0; k < log.size(); ++k)
      if (log[k].code == code && log[k].name == name) return k;
    // A request that is not found gets the position past the end. The comparison below then fails
    // if the table was never marked, instead of passing by accident.
    return log.size();
  };
  EXPECT_LT(at(SetDataError, kEcuTable), at(SendData, "VAR_DATA"));
  EXPECT_THAT(Sent(SetDataEnabled, "VAR_DATA"), SizeIs(1));
}

TEST_F(Notices, AnOptionWordChangeOnMachine3SendsNothingButSwitchesItsItems) {
  InputsSetup setup = EveryChannelKind();
  setup.machine = 3;
  setup.enableText = "CN9 = 1 DAT = VAR_DATA";
  setup.variables.push_back({"VAR_DATA", 0, "Data"});
  setup.optionWord = 1;
  Open(setup);
  // The option word is 1 at the opening, so the run itself has switched the variable on. Setting
  // it to 0 must switch it off again, even though this machine gets no data sent.
  EXPECT_EQ(Item("VAR_DATA").enabled, 1);
  Item(kOptionWord).value = 0;
  Call("BNKSETSEN", kOptionWord);
  EXPECT_THAT(host.Requests(SendData), IsEmpty());
  EXPECT_EQ(Item("VAR_DATA").enabled, 0);
}

TEST_F(Notices, ADisconnectionSendsTheMirrorTableWhenBothItsFlagsAreSet) {
  struct Case {
    std::int32_t f23, f24;
    bool failedRead;
    bool sent;
  };
  // Both flags are needed. In the last case they are 0 but cannot be read, and the table is sent
  // all the same: a flag that cannot be read counts as set.
  const Case cases[] = {{1, 1, false, true}, {0, 1, false, false}, {1, 0, false, false}, {0, 0, true, true}};
  Open();
  for (const Case& c : cases) {
    host.ClearLog();
    // The failures set below have no limit on their number, so they would last into later cases.
    host.ClearFailures();
    Item(kMirrorTable).flag23 = c.f23;
    Item(kMirrorTable).flag24 = c.f24;
    if (c.failedRead) {
      host.Fail(GetDataFlag23, ResultDataError, kMirrorTable);
      host.Fail(GetDataFlag24, ResultDataError, kMirrorTable);
    }
    Disconnect();
    auto sends = Sent(SendData, kMirrorTable);
    ASSERT_EQ(sends.size(), c.sent ? 1u : 0u) << c.f23 << c.f24 << c.failedRead;
    if (c.sent) {
      EXPECT_EQ(sends[0].SentInt(), 1);
    }
  }
}

TEST_F(Notices, ADisconnectionOnMachine7SendsNothing) {
  InputsSetup setup = EveryChannelKind();
  setup.machine = 7;
  Open(setup);
  // With both flags set the mirror table would be sent on machine 8. On 7 the log stays empty, so
  // the flags are not even read.
  Item(kMirrorTable).flag23 = Item(kMirrorTable).flag24 = 1;
  Disconnect();
  EXPECT_THAT(host.Log(), IsEmpty());
}

}  // namespace
}  // namespace inputs_test
