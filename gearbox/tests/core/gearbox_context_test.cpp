// Run, close, save and the change notices of the gearbox, driven through the exports: what the
// host receives and what the report window holds.
#include <gmock/gmock.h>

#include "gearbox_fixture.h"
#include "platform/ui.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Most tests follow one pattern: run once, clear or count the host log, drive another export, then
// read the log and the report rows. The log shows what the plugin asked of the host, so an empty
// log after a call means the call was ignored.
class Lifecycle : public GearboxTest {
 protected:
  // Tests that must spoil the data set before the first run call Load and Run themselves, since
  // here nothing can be changed between the two.
  void LoadAndRun(const GearboxSetup& setup = {}) {
    Load(setup);
    Run();
  }
  // Makes the host's gearbox map hold these words, as a host edit would.
  void HostWritesMap(std::vector<std::uint16_t> words) { Item(kGearboxMap).words = std::move(words); }
  // Serves as a counter of checks: a check that gets as far as the downshift speed map writes it
  // once. Attempts are counted, so a write that the host fails counts as well.
  std::size_t DownshiftWrites() const { return Sent(WriteData, kDownshiftSpeedMap).size(); }
  // Gives the value sent with each refusal, in order. An allowed save sends no such request, so an
  // empty list means the save went through.
  std::vector<std::int32_t> Refusals() const {
    std::vector<std::int32_t> sent;
    for (const auto& r : host.Requests(RefuseSave)) sent.push_back(r.SentInt());
    return sent;
  }
  // One changed word is enough to make the check report row 18003 and set the error mark, while
  // the map stays readable and the run itself succeeds.
  GearboxSetup WithErrors() const {
    GearboxSetup setup;
    setup.map = PotentiometerMap().Set(12, 10001).Words();
    return setup;
  }
};

// A single read of each item shows that the run does not fetch anything twice, even though the
// check also writes to the host.
TEST_F(Lifecycle, RunReadsTheDescriptorAndItsMapsAndMarksAValidMapCorrect) {
  LoadAndRun();
  EXPECT_THAT(Sent(ReadData, kDescriptor), SizeIs(1));
  EXPECT_THAT(Sent(ReadData, kGearboxMap), SizeIs(1));
  EXPECT_THAT(Sent(ReadData, kInputsMap), SizeIs(1));
  EXPECT_THAT(Sent(ReadData, kCommandsMap), SizeIs(1));
  EXPECT_EQ(Item(kGearboxMap).errorMark, 0);
  std::optional<host::ReportWindow> report = Report();
  ASSERT_TRUE(report);
  // The window is created by a run without errors too, but stays hidden. Later checks then only
  // have to fill and show it.
  EXPECT_FALSE(report->visible);
  EXPECT_THAT(report->rows, IsEmpty());
  // The potentiometer gearbox ends with the placeholder downshift speed map, sent to the machine.
  auto written = Sent(WriteData, kDownshiftSpeedMap);
  ASSERT_THAT(written, SizeIs(1));
  // The first word is the size in bytes, itself included: 12 words of 2 bytes make 24.
  EXPECT_THAT(written[0].SentWords(), ElementsAre(24, 1, 1, 0, 0, 0, 0, 0, 65535, 0, 0x8000, 0));
  EXPECT_THAT(Sent(SendData, kDownshiftSpeedMap), SizeIs(1));
  // The action is ended by the plugin only when a run fails, so a good run must leave it open.
  EXPECT_THAT(Sent(EndAction, kDescriptor), IsEmpty());
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(Lifecycle, ASecondRunWhileConfiguredDoesNothing) {
  LoadAndRun();
  // Clearing here leaves only the second call in the log. Not even the descriptor may be read
  // again while the configuration stands.
  host.ClearLog();
  Run();
  EXPECT_THAT(host.Log(), IsEmpty());
}

TEST_F(Lifecycle, ARunWithErrorsShowsTheirRows) {
  LoadAndRun(WithErrors());
  EXPECT_THAT(Rows(), ElementsAre(Line(18003)));
  EXPECT_EQ(Report()->caption, "Gearbox configuration errors ECU 8");
  EXPECT_EQ(Item(kGearboxMap).errorMark, 1);
}

// The name passed to close must match the configured descriptor, otherwise the call is for another
// action.
TEST_F(Lifecycle, CloseWithAnotherNameChangesNothing) {
  LoadAndRun(WithErrors());
  Call("CLSSETGEA", "OTHER");
  EXPECT_THAT(Rows(), ElementsAre(Line(18003)));
  host.ClearLog();
  // The map is corrected before the notice so that a check has a visible effect. With the faulty
  // map left in place, row 18003 would stand whether or not the check ran.
  HostWritesMap(PotentiometerMap().Words());
  Call("VALSETGEA", kGearboxMap);
  EXPECT_THAT(Rows(), IsEmpty());  // still configured: the notice was checked
}

// After a close, the notices for maps that were part of the configuration must find nothing to act
// on. Only a new run builds the configuration and its window again.
TEST_F(Lifecycle, CloseDropsTheConfigurationAndItsWindowAndARunStartsAgain) {
  LoadAndRun(WithErrors());
  Call("CLSSETGEA", kDescriptor);
  EXPECT_FALSE(Report());
  host.ClearLog();
  // One notice for each path that would otherwise reread or check: gearbox map, inputs map and
  // downshift speed map.
  Call("VALSETGEA", kGearboxMap);
  Call("SENSETGEA", kInputsMap);
  Call("MAPSETGEA", kDownshiftSpeedMap);
  EXPECT_THAT(host.Log(), IsEmpty());
  // Closed while unusable: the save is refused until the next run.
  Call("SAVSETGEA", kDescriptor);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
  // The host data is made valid before the new run, so the empty rows and the cleared mark can
  // only come from a fresh read, not from kept results.
  HostWritesMap(PotentiometerMap().Words());
  Run();
  EXPECT_TRUE(Report());
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Item(kGearboxMap).errorMark, 0);
}

// Permission is shown by silence: no refusal is sent and the hidden report stays hidden.
TEST_F(Lifecycle, SaveOfAValidConfigurationIsAllowed) {
  LoadAndRun();
  Call("SAVSETGEA", kDescriptor);
  EXPECT_THAT(Refusals(), IsEmpty());
  EXPECT_FALSE(Report()->visible);
}

TEST_F(Lifecycle, SaveOfAConfigurationWithErrorsShowsTheClosedReportAndRefuses) {
  LoadAndRun(WithErrors());
  // Closing through the window's own button empties what Rows sees, but the window remains, so the
  // save can show the same result again.
  ASSERT_TRUE(platform::Ui(Report()->handle).Item(1).Click());
  EXPECT_THAT(Rows(), IsEmpty());  // closed by the user
  Call("SAVSETGEA", kDescriptor);
  EXPECT_THAT(Rows(), ElementsAre(Line(18003)));
  EXPECT_THAT(Refusals(), ElementsAre(-3));
  // A save under another name adds no second refusal, although this configuration still has
  // errors.
  Call("SAVSETGEA", "OTHER");
  EXPECT_THAT(Refusals(), SizeIs(1));
}

// A failed run leaves no configuration, but the descriptor's name is remembered so that its save
// can be refused with an explanation.
TEST_F(Lifecycle, AFailedRunIsReportedOnceEndsTheActionAndRefusesTheSave) {
  GearboxSetup setup;
  Load(setup);
  Item(kDescriptor).ints.push_back(0);  // 36 words
  // The size word is made to agree with the longer data: 36 words of 4 bytes are 144. The length
  // itself is then what is refused, without the internal error box that a wrong size word brings.
  Item(kDescriptor).ints[0] = 144;
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre(std::string("ECU 8\n") + kMajorError));
  EXPECT_THAT(Sent(EndAction, kDescriptor), SizeIs(1));
  // No window exists after the failure. It is first created by the refused save below, with the
  // major error text in place of numbered rows.
  EXPECT_FALSE(Report());
  Call("SAVSETGEA", "OTHER");
  EXPECT_THAT(Refusals(), IsEmpty());
  Call("SAVSETGEA", kDescriptor);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
  EXPECT_THAT(Rows(), ElementsAre("VELTRANE MAJOR ERROR", "This Veltrane cannot be used and cannot be saved:",
                                  "Homogeneity control of gearbox calibration aborted.", "Contact Quiral"));
  // Nothing half-read is acted on.
  host.ClearLog();
  Call("VALSETGEA", kGearboxMap);
  EXPECT_THAT(host.Log(), IsEmpty());
}

// Bad input from the host: each failure reported once, the run failed, nothing left half-read.
struct BadInput {
  const char* label;
  // Called after Load and before Run. It can change the data set or tell the host to fail a
  // request.
  std::function<void(host::TestHost&, host::DataSet&)> spoil;
  // Empty where the cause brings no message of its own and only the major error is shown.
  std::vector<std::string> boxes;  // before the major error
  // Lets the test framework print the label in failure messages instead of the raw bytes of the
  // struct.
  friend void PrintTo(const BadInput& c, std::ostream* os) { *os << c.label; }
};

class BadInputTest : public Lifecycle, public ::testing::WithParamInterface<BadInput> {};

// The boxes are compared in full and in order, so a doubled or missing message fails the case. No
// error mark and no downshift write means that the run stopped before the check.
TEST_P(BadInputTest, FailsTheRunWithAClearReport) {
  Load(GearboxSetup{});
  GetParam().spoil(host, Set());
  Run();
  std::vector<std::string> boxes = GetParam().boxes;
  boxes.push_back(std::string("ECU 8\n") + kMajorError);
  EXPECT_THAT(BoxTexts(), ElementsAreArray(boxes));
  EXPECT_THAT(Sent(EndAction, kDescriptor), SizeIs(1));
  EXPECT_THAT(Sent(SetDataError, kGearboxMap), IsEmpty());
  EXPECT_THAT(Sent(WriteData, kDownshiftSpeedMap), IsEmpty());
}

// The index counts from the size word, which is word 0. The checked access makes a wrong index
// throw instead of writing past the descriptor, and the descriptor must already be in the set.
void SetWord(host::DataSet& set, std::size_t word, std::int32_t value) { set.Find(kDescriptor)->ints.at(word) = value; }

// Sizes are off by one word each: the descriptor has 35 words, 140 bytes, so 136 is one short, and
// adding 2 to the map's size claims one 16-bit word too many. In the option cases, 0x10002 sets a
// bit above the low 16, and 32 needs a sixth bit where 31 is the largest five-bit value.
INSTANTIATE_TEST_SUITE_P(
    Host, BadInputTest,
    ::testing::Values(
        BadInput{"DescriptorSizeWordWrong", [](host::TestHost&, host::DataSet& s) { SetWord(s, 0, 136); },
                 {"ECU 8\nAction canceled\nPandrix internal error"}},
        BadInput{"MapSizeWordWrong", [](host::TestHost&, host::DataSet& s) { s.Find(kGearboxMap)->words[0] += 2; },
                 {"ECU 8\nAction canceled\nPandrix internal error"}},
        BadInput{"GearboxMapDoesNotResolve", [](host::TestHost&, host::DataSet& s) { SetWord(s, 2, 9999); }, {}},
        BadInput{"RoleInputDoesNotResolve", [](host::TestHost&, host::DataSet& s) { SetWord(s, 9, 9999); }, {}},
        BadInput{"SpeedInputDoesNotResolve", [](host::TestHost&, host::DataSet& s) { SetWord(s, 18, 9999); }, {}},
        BadInput{"EngineSpeedDoesNotResolve", [](host::TestHost&, host::DataSet& s) { SetWord(s, 13, 9999); }, {}},
        BadInput{"RequiredScaleMapDoesNotResolve", [](host::TestHost&, host::DataSet& s) { SetWord(s, 29, 9999); }, {}},
        BadInput{"DownshiftSpeedMapDoesNotResolve", [](host::TestHost&, host::DataSet& s) { SetWord(s, 31, 9999); }, {}},
        BadInput{"NoMaximumGearCount", [](host::TestHost&, host::DataSet& s) { SetWord(s, 32, 0); }, {}},
        BadInput{"NegativeMaximumGearCount", [](host::TestHost&, host::DataSet& s) { SetWord(s, 32, -1); }, {}},
        BadInput{"MaximumGearCountBeyondTheGearNames", [](host::TestHost&, host::DataSet& s) { SetWord(s, 32, 32768); },
                 {}},
        BadInput{"OptionBitsOutsideTheMask", [](host::TestHost&, host::DataSet& s) { SetWord(s, 33, 0x0382); }, {}},
        BadInput{"OptionBitsInTheUpperHalf", [](host::TestHost&, host::DataSet& s) { SetWord(s, 33, 0x10002); }, {}},
        BadInput{"NoSwitchTypeSupported", [](host::TestHost&, host::DataSet& s) { SetWord(s, 33, 0x0400); }, {}},
        BadInput{"PaddleOptionMaskTooWide", [](host::TestHost&, host::DataSet& s) { SetWord(s, 34, 32); }, {}},
        BadInput{"InputsMapReadFails", [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, 1, kInputsMap); },
                 {"ECU 8\nAction canceled\nDll data error"}},
        BadInput{"UserValueMissing", [](host::TestHost&, host::DataSet& s) { s.userValues.erase("VALUSER_LSTPIL"); }, {}},
        BadInput{"AccessLevelUnreadable", [](host::TestHost& h, host::DataSet& s) {
                   // Two faults at once: the access level request fails and a user value is
                   // missing. Two action error boxes must come before the single major error.
                   h.Fail(GetAccessLevel, 3);
                   s.userValues.erase("VALUSER_LSTSEL");
                 },
                 {"ECU 8\nAction canceled\nDll action error", "ECU 8\nAction canceled\nDll action error"}}),
    [](const auto& c) { return std::string(c.param.label); });

// Descriptors whose maps the check writes (a scale-input map, the downshift speed map) name an
// item the configuration is read from: refused like any unusable descriptor, nothing written.
struct Alias {
  // An owned string, because the labels are put together at run time in Aliases.
  std::string label;
  // Index of the descriptor word that names a map the check writes.
  std::size_t writtenWord;
  // Gives the id to put into that word. It is a function because the cases are built before any
  // data set exists, so the ids can only be looked up inside the test.
  std::function<std::int32_t(const host::DataSet&)> item;
  friend void PrintTo(const Alias& c, std::ostream* os) { *os << c.label; }
};

class AliasedDescriptor : public Lifecycle, public ::testing::WithParamInterface<Alias> {
 protected:
  // A descriptor that also names an enable list.
  static GearboxSetup WithEnableList() {
    GearboxSetup setup;
    setup.enableText = "CN0 = 1 FNC = F1";
    return setup;
  }
  // Collects every request of the writing kind, whatever its code or item, so a write to an
  // unexpected place is caught too. The action and item names make a failure readable.
  std::vector<std::string> Writes() const {
    std::vector<std::string> writes;
    for (const auto& r : host.Log())
      if (host::KindOfRequest(r.code) == RequestKind::Write) writes.push_back(host::HostActionName(r.code) + (" " + r.name));
    return writes;
  }
};

TEST_P(AliasedDescriptor, IsRefusedAndNothingIsWritten) {
  Load(WithEnableList());
  // The id is read from the loaded descriptor first and then stored over the written word, so two
  // words name the same item when the run starts.
  SetWord(Set(), GetParam().writtenWord, GetParam().item(Set()));
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre(std::string("ECU 8\n") + kMajorError));
  EXPECT_THAT(Sent(EndAction, kDescriptor), SizeIs(1));
  EXPECT_THAT(Writes(), IsEmpty());
}

// The control for the cases above: with the same enable list and no alias, the run succeeds and
// writes, so the refusals there are due to the alias alone.
TEST_F(AliasedDescriptor, WithoutTheAliasTheSameDescriptorRunsClean) {
  Load(WithEnableList());
  Run();
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Item(kGearboxMap).errorMark, 0);
  EXPECT_THAT(Sent(WriteData, kDownshiftSpeedMap), SizeIs(1));
}

// Pairs each of the three written maps with each of the five items read, which makes 15 cases. For
// example, DownshiftSpeedMapIsGearboxMap puts the id from word 2 into word 31.
std::vector<Alias> Aliases() {
  struct ReadItem {
    const char* label;
    std::function<std::int32_t(const host::DataSet&)> id;
  };
  // The index is captured by value because the returned function outlives this call.
  auto word = [](std::size_t w) { return [w](const host::DataSet& s) { return DescriptorWord(s, w); }; };
  // The descriptor's own id is taken from the item itself, while the other four come from words of
  // the descriptor.
  const ReadItem read[] = {{"GearboxMap", word(2)},
                           {"InputsMap", word(3)},
                           {"CommandsMap", word(4)},
                           {"EnableList", word(1)},
                           {"Descriptor", [](const host::DataSet& s) { return s.Find(kDescriptor)->id; }}};
  const std::pair<const char*, std::size_t> written[] = {{"DownshiftSpeedMap", 31}, {"UpshiftTimeMap", 25},
                                                          {"ThrottleMap", 29}};
  std::vector<Alias> cases;
  for (const auto& [map, w] : written)
    for (const ReadItem& item : read) cases.push_back({std::string(map) + "Is" + item.label, w, item.id});
  return cases;
}

// The labels become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Maps, AliasedDescriptor, ::testing::ValuesIn(Aliases()),
                         [](const auto& c) { return c.param.label; });

TEST_F(Lifecycle, TheEnableListTextMustParse) {
  struct Case {
    const char* text;
    bool runs;
  };
  // One machine per text.
  std::int32_t next = 20;
  // The cases show that CN0 must come first, that a second entry is required and that its key must
  // be a known one. An unknown value after DAT is accepted.
  for (const Case c : {Case{"CN0 = 1 FNC = F1", true}, Case{"FNC = F1 CN0 = 1", false}, Case{"CN0 = 1", false},
                       Case{"CN0 = 1 XYZ = 2", false}, Case{"CN0 = 1 DAT = UNKNOWN", true}}) {
    GearboxSetup setup;
    setup.enableText = c.text;
    // Machines 20 to 24 are used in turn. On a machine already configured a further run would do
    // nothing, and the text would go untested.
    setup.machine = next++;
    host.AddMachine(setup.Build());
    // Boxes left by an earlier text would otherwise count against this one, as the verdict is
    // simply whether any box appeared.
    desktop.ClearBoxes();
    dralen.Call("RUNSETGEA", setup.machine, kDescriptor.c_str());
    EXPECT_EQ(desktop.Boxes().empty(), c.runs) << c.text;
  }
}

// Guards against a map kept from the first run being written after the descriptor has stopped
// naming it.
TEST_F(Lifecycle, AnOptionalScaleMapThatNoLongerResolvesIsNotWrittenOnALaterRun) {
  LoadAndRun();
  EXPECT_THAT(Sent(SetMapVerticalInput, kScaleMaps[4]), SizeIs(1));
  // The close is needed for the second run to read the changed descriptor at all.
  Call("CLSSETGEA", kDescriptor);
  SetWord(Set(), 33, 0xEC7F);  // the throttle map is optional now
  SetWord(Set(), 29, 9999);    // and names nothing
  host.ClearLog();
  Run();
  // The same 9999 in word 29 fails the run when the map is required, as
  // RequiredScaleMapDoesNotResolve shows. As an optional map it is passed over silently.
  EXPECT_THAT(BoxTexts(), IsEmpty());
  // Shows that the second run did reach the scale inputs, so the missing requests for the throttle
  // map are not due to an early stop.
  EXPECT_THAT(Sent(SetMapVerticalInput, kScaleMaps[0]), SizeIs(1));
  EXPECT_THAT(Sent(SetMapVerticalInput, kScaleMaps[4]), IsEmpty());
  EXPECT_THAT(Sent(SetMapHorizontalInput, kScaleMaps[4]), IsEmpty());
}

// The access level limits what the check writes, not whether the gearbox map is judged: the map
// still ends marked as correct.
TEST_F(Lifecycle, AboveAccessLevel5NoScaleInputOrDownshiftMapIsTouched) {
  GearboxSetup setup;
  setup.accessLevel = 6;
  LoadAndRun(setup);
  EXPECT_THAT(host.Requests(SetMapVerticalInput), IsEmpty());
  EXPECT_THAT(host.Requests(SetMapHorizontalInput), IsEmpty());
  EXPECT_THAT(Sent(WriteData, kDownshiftSpeedMap), IsEmpty());
  EXPECT_EQ(Item(kGearboxMap).errorMark, 0);
}

// Change notices.

TEST_F(Lifecycle, AGearboxMapNoticeRereadsAndChecksUnlessTheHostSaysNot) {
  LoadAndRun();
  HostWritesMap(PotentiometerMap().Set(15, 1001).Words());
  // With the flag at 0 the notice must not even read the map. The one read counted below is that
  // of the run.
  Item(kGearboxMap).valid = 0;
  Call("VALSETGEA", kGearboxMap);
  EXPECT_THAT(Sent(ReadData, kGearboxMap), SizeIs(1));
  EXPECT_THAT(Rows(), IsEmpty());
  Item(kGearboxMap).valid = 1;
  // The map is now faulty and readable, so a notice acted on under the wrong name would show a row
  // here.
  Call("VALSETGEA", "OTHER_MAP");
  EXPECT_THAT(Rows(), IsEmpty());
  Call("VALSETGEA", kGearboxMap);
  EXPECT_THAT(Sent(ReadData, kGearboxMap), SizeIs(2));
  EXPECT_THAT(Rows(), ElementsAre(Line(18003)));
  EXPECT_EQ(Item(kGearboxMap).errorMark, 1);
}

// Each notice rereads one map and combines it with what is already held from the other.
TEST_F(Lifecycle, InputsAndCommandsNoticesAnalyseAgainAndCheck) {
  GearboxSetup setup;
  setup.map = PaddleShiftMap().Set(23, 500).Set(24, 400).Words();
  setup.roleTypes = {kPotentiometer, std::nullopt, kOnOffInput, kOnOffInput, std::nullopt, std::nullopt, kPotentiometer};
  LoadAndRun(setup);
  EXPECT_THAT(Rows(), IsEmpty());  // no compressor command yet
  // Only the host's copy changes here. The plugin goes on with the old commands until the notice
  // arrives.
  Item(kCommandsMap).words = host::WithSizeWord({4106, 0, 0, 4107, 0, 0, 4108, 0, 0});
  Call("CMDSETGEA", kCommandsMap);
  EXPECT_THAT(Rows(), ElementsAre(Line(18023)));
  // The switch input becomes an analog input: the paddle-shift gearbox now needs a switch type.
  GearboxSetup inputs = setup;
  inputs.roleTypes[kSwitch] = kAnalogInput;
  // A whole set is built just to take its inputs map. The other items stay as they are, so the new
  // row can only come from the inputs.
  Item(kInputsMap).words = inputs.Build().Find(kInputsMap)->words;
  Call("SENSETGEA", kInputsMap);
  // Row 18023 must survive, which shows that analysing the inputs again does not lose the commands
  // read before.
  EXPECT_THAT(Rows(), ElementsAre(Line(18023), Line(18012)));
}

TEST_F(Lifecycle, AnInputsMapThatCannotBeAnalysedStopsTheCheckingAndLeavesTheReport) {
  LoadAndRun(WithErrors());
  // A map with a size word and no entries, so that its analysis fails.
  Item(kInputsMap).words = host::WithSizeWord({});
  host.ClearLog();
  Call("SENSETGEA", kInputsMap);
  // Each check ends by setting the mark on the gearbox map, so no such request means no check. The
  // rows of the last good check stay on view.
  EXPECT_THAT(Sent(SetDataError, kGearboxMap), IsEmpty());
  EXPECT_THAT(Rows(), ElementsAre(Line(18003)));
}

// The host answers the plugin's write with a change notice while the write is still in progress.
// That notice must refresh the held map, but a check started from it would run inside the first.
TEST_F(Lifecycle, TheEchoOfTheChecksOwnWriteReloadsWithoutASecondCheck) {
  GearboxSetup setup;
  setup.machine = 3;
  // A calculated switch on a map without switch type: the check writes the analog type in.
  setup.roleTypes[kSwitch] = kCalculated;
  setup.calculatedRange = {0, 5000};
  setup.map = PotentiometerMap().Set(16, 0).Words();
  LoadAndRun(setup);
  ASSERT_THAT(Sent(WriteData, kGearboxMap), SizeIs(1));
  EXPECT_EQ(Item(kGearboxMap).words[16], 0x0002);
  // Read at the run, then once inside the write.
  EXPECT_THAT(Sent(ReadData, kGearboxMap), SizeIs(2));
  EXPECT_EQ(DownshiftWrites(), 1u);  // one check
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_THAT(Sent(SendData, kDownshiftSpeedMap), IsEmpty());  // nothing is sent below machine 8
}

// The count stays at 1 after the run because the notice caused by the check's own write is not
// taken for a user's change. Only one notice is skipped, so the next one brings the count to 2.
TEST_F(Lifecycle, TheDownshiftNoticeAfterTheChecksWriteIsSwallowedAndTheNextIsNot) {
  LoadAndRun();
  EXPECT_EQ(DownshiftWrites(), 1u);
  Call("MAPSETGEA", kDownshiftSpeedMap);  // the user changed the map: checked again
  EXPECT_EQ(DownshiftWrites(), 2u);
  Call("MAPSETGEA", "OTHER_MAP");
  EXPECT_EQ(DownshiftWrites(), 2u);
}

// A failed write causes no notice from the host. If the plugin still waited for one, it would drop
// the user's next real change.
TEST_F(Lifecycle, AFailedDownshiftWriteDoesNotSwallowTheNextNotice) {
  Load(GearboxSetup{});
  host.Fail(WriteData, ResultActionError, kDownshiftSpeedMap, 1);
  Run();
  // Only the action error appears, without the major error: a failed write does not undo the run,
  // and the configuration stays in use. The map is not sent on after the failure.
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll action error"));
  EXPECT_THAT(Sent(SendData, kDownshiftSpeedMap), IsEmpty());
  Call("MAPSETGEA", kDownshiftSpeedMap);
  EXPECT_EQ(DownshiftWrites(), 2u);
}

// The gearbox map stays the same throughout. Removing one paddle input is enough to clear row
// 18023, so mark, rows and save must follow the newest check and not an earlier one.
TEST_F(Lifecycle, TheStateFollowsFromTheLastCheckWhenOnePaddleSwitchRemains) {
  GearboxSetup setup;
  setup.map = PaddleShiftMap().Set(12, 50).Words();
  setup.roleTypes = {kPotentiometer, std::nullopt, kOnOffInput, kOnOffInput};
  LoadAndRun(setup);
  EXPECT_THAT(Rows(), ElementsAre(Line(18023)));
  EXPECT_EQ(Item(kGearboxMap).errorMark, 1);
  GearboxSetup onePaddle = setup;
  onePaddle.roleTypes[kPaddleB] = std::nullopt;
  Item(kInputsMap).words = onePaddle.Build().Find(kInputsMap)->words;
  Call("SENSETGEA", kInputsMap);
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Item(kGearboxMap).errorMark, 0);
  Call("SAVSETGEA", kDescriptor);
  EXPECT_THAT(Refusals(), IsEmpty());
}

// The configuration is loaded, but none of these notices may cause a request to the host.
TEST_F(Lifecycle, LiveValuesAndTicksAreReadOnlyWhileTheSettingActionRuns) {
  LoadAndRun();
  host.ClearLog();
  for (const char* e : {"NIVSETGEA", "VHCSETGEA", "AVGSETGEA", "AVDSETGEA", "ARGSETGEA", "ARDSETGEA"})
    Call(e, kLiveValues[0]);
  Call("ENGSETGEA", kEngineSpeed);
  Call("TSTSETGEA", kValveTest);
  Tick(host, NotifyPlugin(dralen), machine, "ACTION", 10);
  Call("DECSETGEA", "ACTION");
  dralen.CallInts("CONSETGEA", 8, 0);
  dralen.CallInts("CONSETGEA", -1, 5000);
  EXPECT_THAT(host.Log(), IsEmpty());
  // The host clock did move, so the empty log is not the result of a tick that never took place.
  EXPECT_EQ(Set().machine.hostTime, 10);
}

// The set is loaded but never run, so machine 8 exists in the host and has no context in the
// plugin. Number 5000 covers a machine that was not added to the host.
TEST_F(Lifecycle, ExportsForAMachineWithoutAContextDoNothing) {
  Load(GearboxSetup{});
  for (const char* e : {"CLSSETGEA", "SAVSETGEA", "VALSETGEA", "SENSETGEA", "CMDSETGEA", "MAPSETGEA", "NIVSETGEA",
                        "TSTSETGEA", "TIMSETGEA", "DECSETGEA"}) {
    dralen.Call(e, 8, kDescriptor.c_str());
    dralen.Call(e, 5000, kDescriptor.c_str());
  }
  EXPECT_THAT(host.Log(), IsEmpty());
  // Run is the exception to the silence: for a machine number it cannot use, it ends the action
  // under that same number and makes no other request.
  dralen.Call("RUNSETGEA", 1024, kDescriptor.c_str());
  ASSERT_THAT(host.Log(), SizeIs(1));
  EXPECT_EQ(host.Log()[0].code, EndAction);
  EXPECT_EQ(host.Log()[0].machine, 1024);
}

}  // namespace
}  // namespace gearbox_test

namespace gearbox_test {
namespace {

// Built on the plain host fixture because the test has to decide itself when the plugin is
// unloaded.
class GearboxUnload : public host::HostTest {};

TEST_F(GearboxUnload, DestroysTheReportWindowsOfEveryMachine) {
  for (std::int32_t number : {8, 9}) {
    GearboxSetup setup;
    setup.machine = number;
    host.AddMachine(setup.Build());
  }
  {
    // The inner scope sets the plugin's lifetime: leaving it unloads the plugin while the host and
    // its machines live on.
    host::Plugin dralen(host::PluginPath("Dralen"));
    dralen.Call("RUNSETGEA", 8, kDescriptor.c_str());
    dralen.Call("RUNSETGEA", 9, kDescriptor.c_str());
    // Pending work is finished before counting. Both configurations are valid, so the two windows
    // counted are hidden ones, and unloading must destroy these too.
    host.RunDeferred();
    EXPECT_THAT(host::ReportWindows(), SizeIs(2));
  }
  EXPECT_THAT(host::ReportWindows(), IsEmpty());
}

}  // namespace
}  // namespace gearbox_test
