// The checks of the conversion maps and average configuration blocks, and the mirror table's
// write-back: the map reports' rows, the marks and the vertical scale inputs the host receives.
#include <gmock/gmock.h>

#include <functional>

#include "inputs_fixture.h"

namespace inputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Words = std::vector<std::uint16_t>;

// Either class constant is put into an item's accessWord between Load and Run. A conversion map
// with this one is listed under 18000 and makes the save refuse with -3, though it gets no error
// mark; a map with kClassNone is skipped and the save goes through.
constexpr std::int32_t kClassUnknown = 0x40000000;
constexpr std::int32_t kClassNone = 0x20000000;

// The last vertical scale input the host received for the map.
std::optional<std::int32_t> LastVertical(const host::TestHost& host, const std::string& map) {
  // With no request for the map the result is nullopt, which equals neither an id nor -1. A test
  // that expects -1 therefore also proves that the host was told -1, and fails if nothing was
  // sent.
  auto sent = host.Requests(SetMapVerticalInput, map);
  if (sent.empty()) return std::nullopt;
  return sent.back().SentInt();
}

// One change to the full setup and what the check must make of it. The map's item name is not
// stored, since the test forms it by adding _MAP to the measurement.
struct ConversionCase {
  const char* label;
  std::function<void(InputsSetup&)> change;
  std::string measurement;
  std::vector<int> lines;  // none: the map is correct
  bool vertical;           // the map's vertical input is the record's lines scale variable
  friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.label; }
};

// Every case starts from a new EveryChannelKind setup, so one with an empty change shows what that
// setup gives: no error for SEN_WATER, SEN_ENGINE or SEN_CLUTCH, and a vertical input for
// SEN_ENGINE alone of the three.
const ConversionCase kConversionCases[] = {
    {"one line on an input channel", [](InputsSetup&) {}, "SEN_WATER", {}, false},
    {"two lines on an input channel",
     [](InputsSetup& s) { s.Measurement("SEN_WATER").conversionMap = ConversionMap(2, 3); }, "SEN_WATER", {18001}, false},
    {"a speed conversion with lines where no lines scale is allowed",
     [](InputsSetup& s) { s.Measurement("SEN_ENGINE").roles = 0; }, "SEN_ENGINE", {18002}, false},
    {"one line where no lines scale is allowed",
     [](InputsSetup& s) {
       // Clearing roles takes the lines scale away. The case before leaves the map as it is and
       // gets 18002; here the map has a single line, so the same roles give no error.
       s.Measurement("SEN_ENGINE").roles = 0;
       s.Measurement("SEN_ENGINE").conversionMap = ConversionMap(1, 2);
     },
     "SEN_ENGINE", {}, false},
    {"lines with a lines scale input", [](InputsSetup&) {}, "SEN_ENGINE", {}, true},
    {"one line with a lines scale input",
     [](InputsSetup& s) { s.Measurement("SEN_ENGINE").conversionMap = ConversionMap(1, 2); }, "SEN_ENGINE", {18004}, true},
    {"lines without a lines scale input", [](InputsSetup& s) { s.Measurement("SEN_ENGINE").input = ""; }, "SEN_ENGINE",
     {18003}, false},
    {"one line without a lines scale input",
     [](InputsSetup& s) {
       // Input and line count have to agree: several lines with an input are right, one line with
       // an input is 18004, several lines without one are 18003, and one line without one, as
       // here, is right again.
       s.Measurement("SEN_ENGINE").input = "";
       s.Measurement("SEN_ENGINE").conversionMap = ConversionMap(1, 2);
     },
     "SEN_ENGINE", {}, false},
    {"a speed measurement on calculation treated as without lines scale",
     [](InputsSetup& s) {
       // The input still names VAR_SCALE, yet the case expects 18002 and a vertical input of -1,
       // just as when roles is 0. The channel, allowed types and flags decide here, not the
       // presence of an input.
       MeasurementSpec& m = s.Measurement("SEN_ENGINE");
       m.allowed = 0xA0C0;
       m.channel = code::kCalculation;
       m.flags = 0;
       m.input = "VAR_SCALE";
     },
     "SEN_ENGINE", {18002}, false},
    {"lines checked as on-off data alone while the table has errors",
     [](InputsSetup& s) {
       // The empty input alone would give 18003, as in the case above. The channel set for SEN_OIL
       // is outside its allowed types and puts an error in the table, and with that the lines
       // error of SEN_ENGINE is no longer reported.
       s.Measurement("SEN_ENGINE").input = "";
       s.Measurement("SEN_OIL").channel = code::kAnalog1;
     },
     "SEN_ENGINE", {}, false},
    {"a hysteresis map of on-off data", [](InputsSetup&) {}, "SEN_CLUTCH", {}, false},
    {"a hysteresis map with a value above 1",
     [](InputsSetup& s) { s.Measurement("SEN_CLUTCH").conversionMap = ConversionMap(1, 3, 0x40, {0, 1, 2}); },
     "SEN_CLUTCH", {18005}, false},
    {"a map whose counts do not hold",
     [](InputsSetup& s) {
       // The map is built whole and then only word 2 is raised, with no words added, so its counts
       // no longer agree with its data. The next case gets the same 18000 although its first word,
       // 8, is right for four words of two bytes.
       Words map = ConversionMap(1, 3);
       map[2] = 4;
       s.Measurement("SEN_WATER").conversionMap = map;
     },
     "SEN_WATER", {18000}, false},
    {"a map shorter than its header",
     [](InputsSetup& s) { s.Measurement("SEN_CLUTCH").conversionMap = Words{8, 1, 1, 0x40}; }, "SEN_CLUTCH", {18000}, false},
};

class ConversionMapCheck : public InputsTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionMapCheck, ListsItsErrorMarksTheMapAndSetsItsVerticalInput) {
  InputsSetup setup = EveryChannelKind();
  GetParam().change(setup);
  LoadAndRun(setup);
  std::string map = GetParam().measurement + "_MAP";
  std::vector<std::string> rows;
  // A report block is the map's name, its error lines and an empty row. For {18001} on SEN_WATER
  // that makes "SEN_WATER_MAP", the text of 18001 and "". A correct map adds no rows at all, not
  // even the empty one.
  if (!GetParam().lines.empty()) {
    rows.push_back(map);
    for (const std::string& line : Lines(GetParam().lines)) rows.push_back(line);
    rows.emplace_back();
  }
  EXPECT_THAT(Rows(Window::ConversionMaps), ElementsAreArray(rows));
  EXPECT_EQ(Item(map).errorMark, GetParam().lines.empty() ? 0 : 1);
  // -1 is the value sent for a map without a vertical input, including a map whose lines are
  // wrong. The case with 18004 shows that an error does not by itself clear the input.
  EXPECT_EQ(LastVertical(host, map), GetParam().vertical ? IdOf(Set(), "VAR_SCALE") : -1);
  EXPECT_THAT(Sent(RefreshVariable, GetParam().measurement), SizeIs(2));  // after the check's and the opening's
}

INSTANTIATE_TEST_SUITE_P(Cases, ConversionMapCheck, ::testing::ValuesIn(kConversionCases));

TEST_F(InputsTest, AConversionMapOfNoClassIsNeitherListedNorMarked) {
  Load(EveryChannelKind());
  Item("SEN_WATER_MAP").accessWord = kClassNone;
  // Two lines on this input channel would be listed as 18001 if the map were checked, so the empty
  // report shows that the class alone keeps it out.
  Item("SEN_WATER_MAP").words = ConversionMap(2, 2);
  Run();
  EXPECT_THAT(Rows(Window::ConversionMaps), IsEmpty());
  EXPECT_FALSE(Item("SEN_WATER_MAP").errorMark);
  EXPECT_EQ(LastVertical(host, "SEN_WATER_MAP"), -1);
  Call("SAVSETSEN", kConfigTable);
  EXPECT_THAT(Refusals(), IsEmpty());  // never checked: no error
}

TEST_F(InputsTest, AConversionMapOfUnknownClassIsListedAndRefusesTheSaveUnmarked) {
  Load(EveryChannelKind());
  // The map's words stay as built and are correct, so the 18000 below comes from the class and not
  // from the contents.
  Item("SEN_WATER_MAP").accessWord = kClassUnknown;
  Run();
  EXPECT_THAT(Rows(Window::ConversionMaps), ElementsAre("SEN_WATER_MAP", Line(18000), ""));
  EXPECT_FALSE(Item("SEN_WATER_MAP").errorMark);
  Call("SAVSETSEN", kConfigTable);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
}

struct AverageCase {
  const char* label;
  Words block;  // with VERTICAL at words 3-4 meaning VAR_SCALE
  std::vector<int> lines;
  bool vertical;  // the average map's vertical input is VAR_SCALE (else -1)
  friend void PrintTo(const AverageCase& c, std::ostream* os) { *os << c.label; }
};

// The id of VAR_SCALE is known only after the setup is loaded, while the case table is constant.
// The marker holds its place until the test swaps in the id.
constexpr std::uint16_t kScaleMarker = 0xEEEE;

// Word 0 is the block's length in bytes, and it fits in each case: 10 for five words, 12 for six,
// 8 for four. The 18007 of the six and four word blocks thus comes from their size, not from a
// false length. Words 3 and 4 hold the variable with the low word first, so {999, 0} is 999.
const AverageCase kAverageCases[] = {
    {"a block naming its vertical scale variable", {10, 1, 2, kScaleMarker, 0}, {}, true},
    {"a block naming none", {10, 1, 2, 0, 0xFFFF}, {}, false},
    {"a block naming an unknown variable", {10, 1, 2, 999, 0}, {18008}, false},
    {"a block of six words", {12, 1, 2, kScaleMarker, 0, 0}, {18007}, false},
    {"a block of four words", {8, 1, 2, kScaleMarker}, {18007}, false},
    {"word 1 not 1", {10, 2, 2, kScaleMarker, 0}, {18007}, false},
    {"word 2 not 2", {10, 1, 1, kScaleMarker, 0}, {18007}, false},
};

class AverageBlockCheck : public InputsTest, public ::testing::WithParamInterface<AverageCase> {};

TEST_P(AverageBlockCheck, ListsItsErrorMarksTheBlockAndSetsTheAverageMapsVerticalInput) {
  Load(EveryChannelKind());
  Words block = GetParam().block;
  // Only the low word is replaced and word 4 stays 0, so the id of VAR_SCALE has to fit in 16
  // bits.
  for (auto& w : block)
    if (w == kScaleMarker) w = static_cast<std::uint16_t>(IdOf(Set(), "VAR_SCALE"));
  Item("SEN_CLUTCH_AVG").words = block;
  Run();
  std::vector<std::string> rows;
  // Just the first entry of lines is used, so a case can expect one error at most.
  if (!GetParam().lines.empty()) rows = {"SEN_CLUTCH_AVG", Line(GetParam().lines[0]), ""};
  EXPECT_THAT(Rows(Window::AverageMaps), ElementsAreArray(rows));
  EXPECT_EQ(Item("SEN_CLUTCH_AVG").errorMark, GetParam().lines.empty() ? 0 : 1);
  // The block carries the variable, but the request goes to the average map, a separate item. A
  // block with an error leaves that map at -1 even where it names VAR_SCALE.
  EXPECT_EQ(LastVertical(host, "SEN_CLUTCH_AVGMAP"), GetParam().vertical ? IdOf(Set(), "VAR_SCALE") : -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, AverageBlockCheck, ::testing::ValuesIn(kAverageCases));

TEST_F(InputsTest, TheAverageErrorsOfAMeasurementWithoutConversionMapAreShown) {
  InputsSetup setup = EveryChannelKind();
  // The length is right, 12 bytes for six words, but a block must have five, hence 18007.
  setup.Measurement("SEN_OIL").averageBlock = Words{12, 1, 2, 0, 0, 0};
  LoadAndRun(setup);
  EXPECT_THAT(Rows(Window::AverageMaps), ElementsAre("SEN_OIL_AVG", Line(18007), ""));
  Call("SAVSETSEN", kConfigTable);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
}

// A block that is no configuration item is not read, and its measurement needs no average map:
// the check lists the block's unknown structure and sets no vertical input of a map it lacks.
TEST_F(InputsTest, ABlockThatIsNoConfigurationItemNeedsNoAverageMap) {
  InputsSetup setup = EveryChannelKind();
  Load(setup);
  Item("SEN_CLUTCH_AVG").flag12 = 0;
  // The index is 101: 8 leading ints, 11 groups of 8, then position 5 in the group.
  Set().Find(kConfigTable)->ints.at(8 + 11 * 8 + 5) = 0;  // no average map
  Run();
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Sent(ReadData, "SEN_CLUTCH_AVG"), IsEmpty());
  EXPECT_THAT(Rows(Window::AverageMaps), ElementsAre("SEN_CLUTCH_AVG", Line(18007), ""));
  EXPECT_THAT(host.Requests(SetMapVerticalInput, ""), IsEmpty());
}

class MirrorTable : public InputsTest {
 protected:
  void Open(std::int32_t number, InputsTimings timings = {}) {
    InputsSetup setup = EveryChannelKind();
    setup.machine = number;
    // Measurement n has its partner's value in word n + 1 of the mirror table, after the length in
    // word 0. The 7 given to measurement 1 is therefore expected in word 2.
    setup.measurements[1].partnerValue = 7;
    LoadAndRun(setup, timings);
  }
  // This is a reference to the host's own words. A change through it sends no notice, so the tests
  // call VERSETSEN afterwards.
  Words& Mirror() { return Item(kMirrorTable).words; }
};

TEST_F(MirrorTable, AChangedWordIsWrittenToItsPartner) {
  Open(9);
  // The opening's requests are dropped, so the count of one below covers what this notice wrote:
  // the partner of the changed word and nothing else.
  host.ClearLog();
  Mirror()[2] = 42;
  Call("VERSETSEN", kMirrorTable);
  EXPECT_EQ(Item("SEN_OIL_PART").value, 42);
  EXPECT_THAT(Sent(WriteData, kMirrorTable), IsEmpty());
  EXPECT_THAT(host.Requests(WriteData), SizeIs(1));
}

TEST_F(MirrorTable, ATableOfAnotherSizeIsRewrittenFromThePartnersSentAndItsEchoSwallowed) {
  Open(9);
  host.ClearLog();
  Mirror().push_back(0);
  // The length follows the added word, 11 words or 22 bytes, and must be set after push_back. The
  // table is consistent in itself and is rewritten because its size is not the expected 20 bytes.
  Mirror()[0] = static_cast<std::uint16_t>(Mirror().size() * 2);
  Call("VERSETSEN", kMirrorTable);
  auto writes = Sent(WriteData, kMirrorTable);
  ASSERT_THAT(writes, SizeIs(1));
  EXPECT_THAT(writes[0].SentWords(), ElementsAre(20, 0, 7, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(Sent(SendData, kMirrorTable), SizeIs(1));
  EXPECT_THAT(Sent(ReadData, kMirrorTable), SizeIs(1));  // the echo was not reread
  // Swallowing covers just the echo of the rewrite. This next notice is read again, which brings
  // the reads to two.
  Call("VERSETSEN", kMirrorTable);
  EXPECT_THAT(Sent(ReadData, kMirrorTable), SizeIs(2));
}

TEST_F(MirrorTable, OnMachine3TheRewrittenTableIsMarkedInsteadOfSent) {
  Open(3);
  Mirror()[0] = 2;
  // One word with length 2 again agrees with itself but has the wrong size, so a rewrite is due.
  Mirror().resize(1);
  Call("VERSETSEN", kMirrorTable);
  EXPECT_THAT(Sent(SendData, kMirrorTable), IsEmpty());
  EXPECT_EQ(Item(kMirrorTable).errorMark, 1);
}

TEST_F(MirrorTable, AFailedRewriteLeavesNoEchoToSwallow) {
  Open(9, {.mirrorTable = host::TestHost::Timing::After});
  Mirror().resize(3);
  Mirror()[0] = 6;
  host.Fail(WriteData, ResultActionError, kMirrorTable, 1);
  Call("VERSETSEN", kMirrorTable);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 9\nAction canceled\nDll action error"));
  host.ClearLog();
  // Had the failed write left an echo expected, this notice would be swallowed without a read.
  // Instead the table, still three words long, is read and the rewrite tried again.
  Call("VERSETSEN", kMirrorTable);
  EXPECT_THAT(Sent(ReadData, kMirrorTable), SizeIs(1));
  EXPECT_THAT(Sent(WriteData, kMirrorTable), SizeIs(1));
}

// The partner that cannot be read keeps the mirror table's word: it is not written back.
TEST_F(MirrorTable, APartnerThatCannotBeReadKeepsTheMirrorsWord) {
  InputsSetup setup = EveryChannelKind();
  setup.measurements[1].partnerValue = 7;
  Load(setup);
  // The failure is set between Load and Run so that it meets the read made during opening.
  host.Fail(ReadData, ResultDataError, "SEN_OIL_PART", 1);
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll data error"));
  EXPECT_THAT(Sent(WriteData, "SEN_OIL_PART"), IsEmpty());
  EXPECT_THAT(Sent(WriteData, kMirrorTable), IsEmpty());
}

TEST_F(MirrorTable, AMirrorTableOfNoClassIsLeftAlone) {
  Load(EveryChannelKind());
  Item(kMirrorTable).accessWord = kClassNone;
  // A one-word table would be rewritten for its size, so the lack of a write is due to the class.
  Item(kMirrorTable).words = {2};
  Run();
  EXPECT_THAT(Sent(WriteData, kMirrorTable), IsEmpty());
}

}  // namespace
}  // namespace inputs_test
