// Open, close and save of the inputs configuration, driven through the exports: what the host
// receives and what the three report windows show.
#include <gmock/gmock.h>

#include <functional>

#include "inputs_fixture.h"
#include "platform/ui.h"
#include "runtime/config_tables.h"

namespace inputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The major error message as the Measurements window shows it: the same text as kMajorError, one
// row for each of its lines, then the empty row that ends a block of rows.
const std::vector<std::string> kMajorErrorRows = {
    "VELTRANE MAJOR ERROR", "This Veltrane cannot be used and cannot be saved:",
    "Homogeneity control of measurement inputs management aborted", "Contact Quiral", ""};

// Word k of record i of the inputs configuration table.
std::int32_t& RecordWord(host::DataSet& set, std::size_t i, std::size_t k) {
  // Eight header words come first, then eleven words a record: word 9 of record 3 is at 8 + 33 + 9
  // = 50. The table must exist in the set; at() throws when the index is past its end.
  return set.Find(kConfigTable)->ints.at(8 + 11 * i + k);
}

// A setup whose ECU inputs table puts two measurements on one analogue channel.
InputsSetup WithSharedChannel() {
  InputsSetup setup = EveryChannelKind();
  // Allowed types, channel and flags change together. The tests below expect one error line from
  // the result, 18028, the channel already used.
  setup.Measurement("SEN_OIL").allowed = 0x8004;
  setup.Measurement("SEN_OIL").channel = code::kAnalog0;
  setup.Measurement("SEN_OIL").flags = 0;
  return setup;
}

class Lifecycle : public InputsTest {};

TEST_F(Lifecycle, AConfigurationOfEveryChannelKindChecksCleanAndItsWindowsStayHidden) {
  LoadAndRun();
  EXPECT_THAT(BoxTexts(), IsEmpty());
  // A window that is hidden still exists, so Report finds it while Rows gives nothing. The ASSERT
  // comes first because the optional is dereferenced after it.
  for (Window window : {Window::Measurements, Window::ConversionMaps, Window::AverageMaps}) {
    ASSERT_TRUE(Report(window));
    EXPECT_FALSE(Report(window)->visible);
    EXPECT_THAT(Report(window)->rows, IsEmpty());
  }
  EXPECT_EQ(Item(kEcuTable).errorMark, 0);
  for (const char* item : {"SEN_WATER_MAP", "SEN_ENGINE_MAP", "SEN_CLUTCH_MAP", "SEN_CLUTCH_AVG"})
    EXPECT_EQ(Item(item).errorMark, 0) << item;
  // A failed opening ends the run with EndAction; a good one must send none.
  EXPECT_THAT(Sent(EndAction, kConfigTable), IsEmpty());
  // The summary table lists every measurement in the sensor table's layout.
  SensorConfigTable summary(Item(kSummaryTable).words);
  // Asserted before the entries are read, since the accesses below rely on a usable table of nine
  // entries.
  ASSERT_TRUE(summary.IsUsable());
  ASSERT_EQ(summary.EntryCount(), 9);
  EXPECT_EQ(summary.Identifier(0), IdOf(Set(), "SEN_WATER"));
  EXPECT_EQ(summary.TypeCode(2), code::kInductive);
  EXPECT_EQ(summary.TypeCode(7), code::kNotConnected);
  Call("SAVSETSEN", kConfigTable);
  EXPECT_THAT(Refusals(), IsEmpty());
}

TEST_F(Lifecycle, ASecondRunWhileConfiguredSendsNothing) {
  LoadAndRun();
  // Clears the requests of the first run, so that what is left in the log can only come from the
  // second.
  host.ClearLog();
  Run();
  EXPECT_THAT(host.Log(), IsEmpty());
}

TEST_F(Lifecycle, TheWindowsAreTitledWithTheMachine) {
  LoadAndRun(WithSharedChannel());
  // Report already searches by a caption built in the fixture; the literals here pin the full
  // wording, machine number included.
  EXPECT_EQ(Report(Window::Measurements)->caption, "Inputs configuration errors ECU 8");
  EXPECT_EQ(Report(Window::ConversionMaps)->caption, "Sensors maps conversion errors ECU 8");
  EXPECT_EQ(Report(Window::AverageMaps)->caption, "Inputs average maps configuration errors ECU 8");
  EXPECT_THAT(Rows(), ElementsAre("OIL TEMPERATURE", Line(18028), ""));
}

TEST_F(Lifecycle, CloseWithAnotherNameChangesNothing) {
  LoadAndRun(WithSharedChannel());
  Call("CLSSETSEN", "OTHER");
  // One measurement in error takes three rows: its title, its error line and an empty row.
  EXPECT_THAT(Rows(), SizeIs(3));
  // Word 2 of record 1 is the channel of the oil temperature. The change alone is not seen by the
  // plug-in; the table notice that follows makes it read the table again.
  EcuWord(Set(), 1, 2) = code::kNotConnected;  // the oil temperature off the shared channel
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(Rows(), IsEmpty());  // still configured: the notice was checked
}

TEST_F(Lifecycle, CloseDropsTheConfigurationAndItsWindowsAndARunStartsAgain) {
  LoadAndRun(WithSharedChannel());
  Call("CLSSETSEN", kConfigTable);
  EXPECT_FALSE(Report(Window::Measurements));
  EXPECT_FALSE(Report(Window::ConversionMaps));
  EXPECT_FALSE(Report(Window::AverageMaps));
  // From here the log holds only what the notices cause. With the configuration closed they must
  // not even ask the host a question.
  host.ClearLog();
  NoticeEveryItem();
  EXPECT_THAT(host.Log(), IsEmpty());
  // Closed while unusable: the save is refused until the next run.
  Call("SAVSETSEN", kConfigTable);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
  // The refused save opens the Measurements window again, now with the major error in place of the
  // row of the shared channel.
  EXPECT_THAT(Rows(), ElementsAreArray(kMajorErrorRows));
  // No notice follows this change: the new run has to read the table itself, find it consistent
  // and clear the error mark.
  EcuWord(Set(), 1, 2) = code::kNotConnected;
  Run();
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Item(kEcuTable).errorMark, 0);
}

TEST_F(Lifecycle, ACleanConfigurationClosedMaySaveNothingIsRefused) {
  LoadAndRun();
  Call("CLSSETSEN", kConfigTable);
  // The counterpart of the close while unusable: the last state was clean, so the save passes and
  // no window comes back.
  Call("SAVSETSEN", kConfigTable);
  EXPECT_THAT(Refusals(), IsEmpty());
  EXPECT_FALSE(Report(Window::Measurements));
}

TEST_F(Lifecycle, SaveWithErrorsShowsTheClosedWindowAgainAndRefuses) {
  LoadAndRun(WithSharedChannel());
  // The click hides the rows but leaves the errors standing, so the save must show them again
  // before it refuses.
  ASSERT_TRUE(platform::Ui(Report(Window::Measurements)->handle).Item(1).Click());
  EXPECT_THAT(Rows(), IsEmpty());  // closed by the user
  Call("SAVSETSEN", kConfigTable);
  EXPECT_THAT(Rows(), SizeIs(3));
  EXPECT_THAT(Refusals(), ElementsAre(-3));
  // A save under another name adds no refusal: the list still holds the single -3 of the save
  // before.
  Call("SAVSETSEN", "OTHER");
  EXPECT_THAT(Refusals(), SizeIs(1));
}

TEST_F(Lifecycle, AMapInErrorRefusesTheSaveAndShowsItsWindow) {
  InputsSetup setup = EveryChannelKind();
  // Gives the map more than one line, which is reported as 18001. The measurements themselves stay
  // without error, so the refusal below comes from the map alone.
  setup.Measurement("SEN_WATER").conversionMap = ConversionMap(2, 2);
  LoadAndRun(setup);
  EXPECT_THAT(Rows(Window::ConversionMaps), ElementsAre("SEN_WATER_MAP", Line(18001), ""));
  ASSERT_TRUE(platform::Ui(Report(Window::ConversionMaps)->handle).Item(1).Click());
  Call("SAVSETSEN", kConfigTable);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
  EXPECT_THAT(Rows(Window::ConversionMaps), SizeIs(3));
}

// What makes an opening fail: each is reported with the one major error (after the host's own
// failure message, when a request failed), the run ends as an action, and the save is refused.
struct OpeningFailure {
  const char* label;
  // Runs after Load and before Run, so it changes the data set that the opening will read, or
  // makes a request of the host fail.
  std::function<void(host::TestHost&, host::DataSet&)> spoil;
  // Boxes expected ahead of the major error; empty when no request of the host fails.
  std::vector<std::string> boxesBefore = {};
  // GoogleTest finds this by argument-dependent lookup and prints the label instead of the bytes
  // of the struct.
  friend void PrintTo(const OpeningFailure& c, std::ostream* os) { *os << c.label; }
};

// Word 0 of a table is its size in bytes. Cases that resize a table rewrite it, so no host message
// comes first and the contents cause the failure; the wrong form case changes word 0 alone and
// gets the host's message too.
const OpeningFailure kOpeningFailures[] = {
    {"a configuration table cut inside a record",
     [](host::TestHost&, host::DataSet& s) {
       auto& ints = s.Find(kConfigTable)->ints;
       // Cuts the last record from 11 words to 8. With nine records, 107 words become 104 and word
       // 0 becomes 416.
       ints.resize(ints.size() - 3);
       ints[0] = static_cast<std::int32_t>(ints.size() * 4);
     }},
    {"a configuration table of its 8 header words",
     [](host::TestHost&, host::DataSet& s) {
       auto& ints = s.Find(kConfigTable)->ints;
       // Header only, no record: 8 words of 4 bytes, hence 32 in word 0.
       ints.resize(8);
       ints[0] = 32;
     }},
    {"allowed types with a bit outside the channel masks", [](host::TestHost&, host::DataSet& s) { RecordWord(s, 3, 9) |= 0x2; }},
    {"allowed types of none", [](host::TestHost&, host::DataSet& s) { RecordWord(s, 3, 9) = 0; }},
    {"role flags with a forbidden bit", [](host::TestHost&, host::DataSet& s) { RecordWord(s, 2, 10) |= 0x4; }},
    {"channel code 0x00FF", [](host::TestHost&, host::DataSet& s) { s.Find(kChannelTable)->ints[1] = 0xFF; }},
    {"channel code 0xA00", [](host::TestHost&, host::DataSet& s) { s.Find(kChannelTable)->ints[1] = 0xA00; }},
    {"a channel-type table of an even word count",
     [](host::TestHost&, host::DataSet& s) {
       auto& ints = s.Find(kChannelTable)->ints;
       // One word more turns the odd count even, and word 0 follows so that the size still agrees.
       ints.push_back(0);
       ints[0] = static_cast<std::int32_t>(ints.size() * 4);
     }},
    {"a partner variable that does not resolve", [](host::TestHost&, host::DataSet& s) { RecordWord(s, 4, 2) = 9999; }},
    {"an average block without its average map", [](host::TestHost&, host::DataSet& s) { RecordWord(s, 8, 5) = 0; }},
    {"a failed read of the ECU inputs table",
     [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, ResultDataError, kEcuTable); },
     {"ECU 8\nAction canceled\nDll data error"}},
    {"a configuration table of the wrong form",
     [](host::TestHost&, host::DataSet& s) { s.Find(kConfigTable)->ints[0] += 4; },
     {"ECU 8\nAction canceled\nPandrix internal error"}},
    {"a list mask the host does not define", [](host::TestHost&, host::DataSet& s) { s.userValues.erase("VALUSER_LSTASP"); }},
    {"a list mask of zero", [](host::TestHost&, host::DataSet& s) { s.userValues["VALUSER_LSTSEL"] = 0; }},
    {"an enable text naming an item before a condition",
     [](host::TestHost&, host::DataSet& s) { s.Find(kEnableText)->text = "FNC = F_ONE CN0 = 1"; }},
    {"a network channel variable without an underscore",
     [](host::TestHost&, host::DataSet& s) {
       // The list mask makes it a channel variable to be labelled; with no underscore in the name
       // there is no channel number to take from it.
       host::Item network = host::IntItem("NETWORK", 0);
       network.listMask = Bit(kSic);
       network.titles = {"x"};
       s.Add(network);
     }},
};

class OpeningFails : public InputsTest, public ::testing::WithParamInterface<OpeningFailure> {};

TEST_P(OpeningFails, WithTheMajorErrorAndEndsTheRun) {
  InputsSetup setup = EveryChannelKind();
  // A valid text, with its condition before its item, and F_ONE is made known below. The spoiled
  // part is then the only reason for the opening to fail.
  setup.enableText = "CN0 = 1 FNC = F_ONE";
  Load(setup);
  Set().fncItems["F_ONE"] = 1;
  GetParam().spoil(host, Set());
  Run();
  // The order counts: the host's own failure message, if there is one, comes before the major
  // error.
  std::vector<std::string> boxes = GetParam().boxesBefore;
  boxes.push_back(std::string("ECU 8\n") + kMajorError);
  EXPECT_THAT(BoxTexts(), ElementsAreArray(boxes));
  EXPECT_THAT(Sent(EndAction, kConfigTable), SizeIs(1));
  EXPECT_FALSE(Report(Window::Measurements));
  // Nothing half-read is acted on.
  host.ClearLog();
  NoticeEveryItem();
  EXPECT_THAT(host.Log(), IsEmpty());
  // The live text is eight blanks, as for a machine that was never opened.
  EXPECT_EQ(Text("VALADCSEN", IdOf(Set(), "SEN_WATER_RAW"), 5, 0), "        ");
  Call("SAVSETSEN", kConfigTable);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
  EXPECT_THAT(Rows(), ElementsAreArray(kMajorErrorRows));
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningFails, ::testing::ValuesIn(kOpeningFailures));

TEST_F(Lifecycle, AFailedRunIsTriedAgainFromNothing) {
  Load(EveryChannelKind());
  host::Item network = host::IntItem("NETWORK", 0);
  network.listMask = Bit(kSic);
  network.titles = {"x"};
  Set().Add(network);
  Run();
  ASSERT_THAT(BoxTexts(), SizeIs(1));
  // The labelling failed after a good parse; the next run reads the configuration once.
  Item("NETWORK").name = "NETWORK_2";
  Run();
  EXPECT_THAT(BoxTexts(), SizeIs(1));
  EXPECT_THAT(Rows(), IsEmpty());
  // Nine entries and not eighteen: the records parsed by the failed run are not kept and added to.
  EXPECT_EQ(SensorConfigTable(Item(kSummaryTable).words).EntryCount(), 9);
  EXPECT_EQ(Item(kEcuTable).errorMark, 0);
}

TEST_F(Lifecycle, TheChannelVariablesGetTheirPrefixes) {
  InputsSetup setup = EveryChannelKind();
  setup.channels[1].variable = "CH_AN_IN_03";  // the number after the last underscore
  setup.variables.push_back({"COM_1A_B", Bit(kSic), "Second"});  // the number after the first one
  LoadAndRun(setup);
  EXPECT_THAT(Item("CH_AN_00").prefixes, ElementsAre("(AN1) "));
  // The prefix counts from one, so 03 gives AN4.
  EXPECT_THAT(Item("CH_AN_IN_03").prefixes, ElementsAre("(AN4) "));
  EXPECT_THAT(Item("CH_AR_00").prefixes, ElementsAre("(AR1) "));
  EXPECT_THAT(Item("CH_AS_03").prefixes, ElementsAre("(AS4) "));
  // The number is hexadecimal: 1A is 26, and one more gives 27.
  EXPECT_THAT(Item("COM_1A").prefixes, ElementsAre("(WS27) "));
  // Taken after the first underscore, 1A gives 27 again; the B after the last one would give 12.
  EXPECT_THAT(Item("COM_1A_B").prefixes, ElementsAre("(WS27) "));
  EXPECT_THAT(Item("CH_IN8").prefixes, IsEmpty());  // in none of the lists
  EXPECT_THAT(Item("VAR_SCALE").prefixes, IsEmpty());
}

TEST_F(Lifecycle, AChannelVariableWhoseTitlesCannotBeReadGetsNoPrefix) {
  Load(EveryChannelKind());
  // Unlike the failures of an opening, this one shows only the host's message: no major error
  // follows, and the next variable still gets its prefix.
  host.Fail(GetDataTitles, ResultDataError, "CH_AN_00");
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll data error"));
  EXPECT_THAT(Sent(SetDataPrefixes, "CH_AN_00"), IsEmpty());
  EXPECT_THAT(Item("CH_AN_01").prefixes, ElementsAre("(AN2) "));
  EXPECT_TRUE(Report(Window::Measurements));  // the opening went on
}

TEST_F(Lifecycle, ConversionMapsAreReadOnlyForUsersOfLevelFiveOrLess) {
  InputsSetup setup = EveryChannelKind();
  // The first level above the limit of five. Conversion maps are then neither read nor marked,
  // while the average block is still read.
  setup.accessLevel = 6;
  LoadAndRun(setup);
  EXPECT_THAT(Sent(ReadData, "SEN_WATER_MAP"), IsEmpty());
  EXPECT_THAT(Sent(SetDataError, "SEN_WATER_MAP"), IsEmpty());
  EXPECT_THAT(Sent(ReadData, "SEN_CLUTCH_AVG"), SizeIs(1));
  EXPECT_FALSE(Report(Window::ConversionMaps)->visible);
}

// After a French handshake the windows and their rows come from the French library.
TEST_F(Lifecycle, AfterAFrenchHandshakeTheReportsAreFrench) {
  Load(WithSharedChannel());
  Set().machine.language = 1036;
  // The language is taken at the handshake, so it has to be set in the machine before this call
  // and the run has to come after it.
  plovar.Handshake(machine);
  Run();
  std::string caption = platform::WideToAnsi(L"Erreurs de configuration des entrées ECU 8");
  // Rows() would look for the English caption, so the window is searched by its French one.
  EXPECT_THAT(host::VisibleRows(caption),
              ElementsAre("OIL TEMPERATURE", platform::WideToAnsi(L"Voie de mesure déjà utilisée"), ""));
  EXPECT_EQ(Item("SEN_WATER_TXT").comment, "Analog 1");
  // Goes back to English with a second handshake, so that the plug-in is not left in French.
  Set().machine.language = 1033;
  plovar.Handshake(machine);
}

TEST_F(Lifecycle, TheLiveTextsOfAMachineWithoutContextAreBlank) {
  // Nothing is loaded in this test, so no machine has a context. The exports must answer with
  // eight blanks and send no request.
  EXPECT_EQ(plovar.CallText("VALADCSEN", 1024, 1, 2, 3), "        ");
  EXPECT_EQ(plovar.CallText("VALMPCREF", 5, 0, 0, 0), "        ");
  plovar.CallInts("TIMSETSEN", 8, 0);
  EXPECT_THAT(host.Log(), IsEmpty());
}

TEST_F(Lifecycle, ARunForMachine1024EndsTheAction) {
  // Calls the plug-in directly because the fixture's Call would pass its own machine, 8.
  plovar.Call("RUNSETSEN", 1024, kConfigTable.c_str());
  ASSERT_THAT(host.Requests(EndAction), SizeIs(1));
  EXPECT_EQ(host.Requests(EndAction)[0].machine, 1024);
}

}  // namespace
}  // namespace inputs_test
