// The format checks of the ECU inputs table and, on machines below 8, the merge of a received
// table into the last well-formed one.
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

// The last, empty row closes the block, as it does under a measurement. The tests compare the
// whole list with this one, so a single measurement row beside it fails them.
const std::vector<std::string> kUnknownFormatRows = {
    "VELTRANE MAJOR ERROR", "This Veltrane cannot be used and cannot be saved:", "Unknown inputs configuration", ""};

// Gives a reference into the host's own data, so a change through it is in the host's table at
// once. No notice goes out with it: a test that changes the table after Run has to call TABSETSEN
// itself.
Words& EcuWords(host::DataSet& set) { return set.Find(kEcuTable)->words; }

// Swaps the records of measurements a and b in the host's ECU inputs table.
void SwapRecords(host::DataSet& set, std::size_t a, std::size_t b) {
  // Moves the 12 words of each record and leaves the pointer words ahead of the records alone, so
  // each record then stands where the other's measurement is expected.
  for (int k = 0; k < 12; ++k) std::swap(EcuWord(set, a, k), EcuWord(set, b, k));
}

// PrintTo lets GoogleTest name a failing case by its label instead of dumping the bytes of the
// struct.
struct FormatCase {
  const char* label;
  std::function<void(Words&)> spoil;
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.label; }
};

void Resize(Words& w, std::size_t size) {
  w.resize(size);
  // Word 0 holds the table's size in bytes: 100 words give 200. Keeping it in step means the size
  // cases fail for the number of words and not for a wrong size word.
  w[0] = static_cast<std::uint16_t>(w.size() * 2);
}

const FormatCase kFormatCases[] = {
    {"a word too many", [](Words& w) { Resize(w, w.size() + 1); }},
    {"a word too few", [](Words& w) { Resize(w, w.size() - 1); }},
    {"word 1 with a low bit", [](Words& w) { w[1] |= 1; }},
    {"word 1 of another count", [](Words& w) { w[1] = static_cast<std::uint16_t>(w[1] - 4); }},
    {"a pointer off by one", [](Words& w) { w[2 + 4 * 3 + 1] += 1; }},
    {"a record of another measurement", [](Words& w) { w[2 + 4 * 9 + 12 * 2] += 1; }},
};

class FormatFails : public InputsTest, public ::testing::WithParamInterface<FormatCase> {};

// SEN_OIL on kAnalog1 would add its own rows if the check went on to the measurements. The table
// is spoilt between Load and Run, so the very first check meets it.
TEST_P(FormatFails, ShowsTheUnknownFormatAloneAndLooksAtNoMeasurement) {
  InputsSetup setup = EveryChannelKind();
  setup.Measurement("SEN_OIL").channel = code::kAnalog1;  // an error the check does not reach
  Load(setup);
  GetParam().spoil(EcuWords(Set()));
  Run();
  EXPECT_THAT(Rows(), ElementsAreArray(kUnknownFormatRows));
  EXPECT_EQ(Item(kEcuTable).errorMark, 1);
  EXPECT_THAT(Sent(WriteData, kSummaryTable), IsEmpty());
  EXPECT_THAT(Sent(SetDataComment, "SEN_WATER_TXT"), IsEmpty());
  Call("SAVSETSEN", kConfigTable);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatFails, ::testing::ValuesIn(kFormatCases));

TEST_F(InputsTest, AnUnknownFormatClearsTheMeasurementsMessagesAndAGoodTableBringsThemBack) {
  InputsSetup setup = EveryChannelKind();
  setup.Measurement("SEN_OIL").channel = code::kAnalog1;
  LoadAndRun(setup);
  ASSERT_THAT(Rows(), SizeIs(3));
  // This must be a copy: EcuWords returns a reference, and the next line changes the table behind
  // it.
  Words good = EcuWords(Set());
  EcuWords(Set())[1] |= 2;
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(Rows(), ElementsAreArray(kUnknownFormatRows));
  EcuWords(Set()) = good;
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(Rows(), ElementsAre("OIL TEMPERATURE", Line(18026), ""));
}

TEST_F(InputsTest, AReorderedTableOnMachine9IsOfUnknownFormat) {
  InputsSetup setup = EveryChannelKind();
  setup.machine = 9;
  LoadAndRun(setup);
  // Machine 9 gets no merge, so the changed order counts as a format error and nothing is written
  // back.
  SwapRecords(Set(), 0, 1);
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(Rows(), ElementsAreArray(kUnknownFormatRows));
  EXPECT_THAT(Sent(WriteData, kEcuTable), IsEmpty());
}

class Merge : public InputsTest {
 protected:
  void SetUp() override {
    InputsSetup setup = EveryChannelKind();
    setup.machine = 3;
    LoadAndRun(setup);
    // The first run found this table well-formed, which makes it the reference of later merges.
    // Clearing the log afterwards lets the tests count requests from zero.
    reference = EcuWords(Set());
    host.ClearLog();
  }
  Words reference;
};

TEST_F(Merge, AReorderedTableIsRewrittenInTheReferenceOrderAndItsEchoSwallowed) {
  EcuWord(Set(), 0, 2) = code::kNotConnected;  // the water temperature is no longer used...
  EcuWord(Set(), 0, 3) = 0;
  SwapRecords(Set(), 0, 1);  // ... and the host sends the records in another order
  Call("TABSETSEN", kEcuTable);
  auto writes = Sent(WriteData, kEcuTable);
  ASSERT_THAT(writes, SizeIs(1));
  Words expected = reference;
  // The records start at word 2 + 4 * 9 = 38, so words 40 and 41 are the channel and flags of
  // measurement 0. The merge keeps the received change although it arrived in record 1, and puts
  // it back in the reference place.
  expected[2 + 4 * 9 + 2] = code::kNotConnected;
  expected[2 + 4 * 9 + 3] = 0;
  EXPECT_THAT(writes[0].SentWords(), ElementsAreArray(expected));
  EXPECT_THAT(EcuWords(Set()), ElementsAreArray(expected));
  // The write's notice came inside it and was only its echo: one check, one summary.
  EXPECT_THAT(Sent(ReadData, kEcuTable), SizeIs(1));
  EXPECT_THAT(Sent(WriteData, kSummaryTable), SizeIs(1));
  EXPECT_EQ(Item("SEN_WATER_TXT").comment, "Not connected");
  // The next notice is acted on.
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(Sent(WriteData, kSummaryTable), SizeIs(2));
}

TEST_F(Merge, ATableOfTheReferenceOrderIsNotWrittenBack) {
  EcuWord(Set(), 0, 2) = code::kNotConnected;
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(Sent(WriteData, kEcuTable), IsEmpty());
  EXPECT_EQ(Item("SEN_WATER_TXT").comment, "Not connected");
}

TEST_F(Merge, AMalformedTableIsReplacedByTheReference) {
  // Nothing of a malformed table is merged: the reference is written whole, and as it has no
  // errors the report stays empty.
  EcuWords(Set())[1] = 3;
  Call("TABSETSEN", kEcuTable);
  auto writes = Sent(WriteData, kEcuTable);
  ASSERT_THAT(writes, SizeIs(1));
  EXPECT_THAT(writes[0].SentWords(), ElementsAreArray(reference));
  EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(Merge, AFailedWriteBackLeavesNoEchoToSwallow) {
  SwapRecords(Set(), 0, 1);
  // The failed write leaves the swapped records in the host's table. If the code still waited for
  // an echo, it would swallow the second notice and neither read nor write.
  host.Fail(WriteData, ResultActionError, kEcuTable, 1);
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 3\nAction canceled\nDll action error"));
  host.ClearLog();
  Call("TABSETSEN", kEcuTable);  // a real change: reread and merged again
  EXPECT_THAT(Sent(ReadData, kEcuTable), SizeIs(1));
  EXPECT_THAT(Sent(WriteData, kEcuTable), SizeIs(1));
}

}  // namespace
}  // namespace inputs_test
