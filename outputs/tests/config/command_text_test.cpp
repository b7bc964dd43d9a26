// The command configuration text read into its entries, with the test host answering which
// items exist.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/CommandTable.h"
#include "config/CommandText.h"
#include "direct_fixture.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// What an entry holds, for comparing; dialog items as (name, known).
struct Expected {
  // Conditions not listed here are expected to be 0, so a case names just the ones its text sets.
  std::map<TextCondition, std::int32_t> cn{};
  std::vector<std::string> fnc{}, sup{}, dat{};
  std::vector<std::pair<std::string, bool>> dlg{};
  std::vector<std::int32_t> values{};
};

// Converts to std::string so that the matchers can compare the names with plain literals and print
// them on a failure.
std::vector<std::string> Strings(const NameArray& names) {
  std::vector<std::string> out;
  for (const CStringA& name : names) out.emplace_back(name.GetString());
  return out;
}

void ExpectEntry(const CmdTextEntry& entry, const Expected& expected) {
  // Goes through all the conditions and not just the expected ones, so a value stored under a
  // wrong condition fails too.
  for (std::size_t k = 0; k < kConditionCount; ++k) {
    auto it = expected.cn.find(static_cast<TextCondition>(k));
    EXPECT_EQ(entry.cn[k], it == expected.cn.end() ? 0 : it->second) << "condition " << k;
  }
  EXPECT_THAT(Strings(entry.fncNames), ElementsAreArray(expected.fnc));
  EXPECT_THAT(Strings(entry.supNames), ElementsAreArray(expected.sup));
  EXPECT_THAT(Strings(entry.datNames), ElementsAreArray(expected.dat));
  std::vector<std::pair<std::string, bool>> dlg;
  // dlgKnown runs parallel to dlgNames: the flag at k belongs to the name at k.
  for (std::size_t k = 0; k < entry.dlgNames.size(); ++k) dlg.emplace_back(entry.dlgNames[k].GetString(), entry.dlgKnown[k]);
  EXPECT_THAT(dlg, ElementsAreArray(expected.dlg));
  EXPECT_THAT(entry.values, ElementsAreArray(expected.values));
}

class CommandTextTest : public DirectTest {
 protected:
  CommandTextTest() {
    Load(OutputsSetup());
    host::DataSet& set = Set();
    // The number is the host's answer for the name: OFF is listed but refused with 0. A|B is one
    // name that contains the character which separates values in a list.
    set.fncItems = {{"F1", 1}, {"F2", 1}, {"OFF", 0}, {"A|B", 1}};
    set.supItems = {{"S1", 1}};
    set.dlgItems["D1"] = {};
    set.dlgItems["D2"] = {};
    set.Add(host::IntItem("X", 0));
    // An item that exists but whose flag is 0, so DAT drops it just as it drops a name the host
    // does not know.
    set.Add(host::IntItem("NOT_CONFIG", 0)).flag12 = 0;
    // This identifier and the user value below are distinct bits, so a list that ORs them shows
    // each part: 0x40 | 0x1200 | 3 = 0x1243.
    set.Add(host::IntItem("ITEM", 0)).id = 0x1200;
    set.userValues["VALUSER_K"] = 0x40;
    entries.push_back(std::make_unique<CmdTextEntry>());  // an earlier text's entry, always replaced
  }

  // Reads the text as the host holds it, in a text item read whole.
  int Parse(const std::string& text) {
    Set().Add(host::TextItem("CMD_TEXT", text));
    ActionBlock block{0, nullptr};
    // -1 keeps a failed read apart from the parser's own results, 0 for a refused text and 1 for
    // an accepted one.
    if (!ReadDataRaw(ctx, "CMD_TEXT", block)) return -1;
    // The parser takes over the block and frees it, so nothing is released here.
    return ParseCommandConfiguration(ctx, block, entries);
  }

  CmdTextEntries entries;
};

struct TextCase {
  const char* label;
  std::string text;
  std::vector<Expected> entries;  // none with a result of 0
  int result = 1;
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.label; }
};

class TextCases : public CommandTextTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextCases, GiveTheirEntriesOrFail) {
  const TextCase& c = GetParam();
  EXPECT_EQ(Parse(c.text), c.result);
  // Must stop the test on a mismatch, because the loop below indexes both lists by the same i.
  ASSERT_EQ(entries.size(), c.entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    ExpectEntry(*entries[i], c.entries[i]);
  }
  // Holds for the refused texts as well: a text that breaks the grammar gives 0 without telling
  // the user.
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

// A condition after names opens a new entry, while conditions in a row share one and a repeated
// one takes the last value: CN0 = 1, then 3, leaves 3. Values separated by | are ORed, so 1|2|0x10
// gives 0x13, but a name is taken whole. A name the host refuses is dropped and the text still
// succeeds, whereas a value that resolves to nothing fails the whole text. A failed text leaves no
// entries, even those completed before the error. An empty text succeeds with none.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextCases,
    ::testing::Values(
        TextCase{"TwoEntries",
                 "CN0 = 1 CN4 = 0x1001 FNC = F1 DLG = D1 5 CN0 = 2 DAT = X",
                 {{.cn = {{kCn0, 1}, {kCn4, 0x1001}}, .fnc = {"F1"}, .dlg = {{"D1", true}}, .values = {5}},
                  {.cn = {{kCn0, 2}}, .dat = {"X"}}}},
        TextCase{"NothingButTheNul", "", {}},
        TextCase{"ConditionsOfOneEntryRunTogether", "CN0 = 1 CNL = 2 CN0 = 3 SUP = S1",
                 {{.cn = {{kCn0, 3}, {kCnL, 2}}, .sup = {"S1"}}}},
        TextCase{"ValueListOred", "CNA = 1|2|0x10 FNC = F1", {{.cn = {{kCnA, 0x13}}, .fnc = {"F1"}}}},
        TextCase{"NamesAfterNamesStayInTheEntry", "CN1 = 1 FNC = F1 FNC = F2 DAT = X SUP = S1",
                 {{.cn = {{kCn1, 1}}, .fnc = {"F1", "F2"}, .sup = {"S1"}, .dat = {"X"}}}},
        TextCase{"OneWholeName", "CN0 = 1 FNC = A|B", {{.cn = {{kCn0, 1}}, .fnc = {"A|B"}}}},
        TextCase{"RefusedNamesAreDropped", "CN0 = 1 FNC = OFF SUP = F1 DAT = NOT_CONFIG DAT = NOWHERE FNC = F2",
                 {{.cn = {{kCn0, 1}}, .fnc = {"F2"}}}},
        TextCase{"BareValuesResolveAsValueItems", "CN0 = 1 DLG = D1 VALUSER_K|ITEM|3 7",
                 {{.cn = {{kCn0, 1}}, .dlg = {{"D1", true}}, .values = {0x1243, 7}}}},
        // An unknown dialog item keeps its place: the item after it takes the value after it.
        TextCase{"AnUnknownDialogItemKeepsItsValue", "CN0 = 1 DLG = NODLG 7 DLG = D2 9",
                 {{.cn = {{kCn0, 1}}, .dlg = {{"NODLG", false}, {"D2", true}}, .values = {7, 9}}}},
        TextCase{"AnEmptyQuoteEndsTheText", "CN0 = 1 FNC = F1 \"\" NOWHERE = =", {{.cn = {{kCn0, 1}}, .fnc = {"F1"}}}},
        TextCase{"ANameBeforeAnyCondition", "FNC = F1 CN0 = 1 FNC = F2", {}, 0},
        TextCase{"ABareListBeforeAnyCondition", "5 CN0 = 1 FNC = F2", {}, 0},
        TextCase{"ATextEndingWithAValueList", "CN0 = 1 FNC = F1 CN5 = 3", {}, 0},
        TextCase{"AnItemResolvingToNothing", "CN0 = 1 FNC = F1 NOWHERE", {}, 0},
        TextCase{"AConditionItemResolvingToNothing", "CN0 = NOWHERE FNC = F1", {}, 0},
        TextCase{"ANameKeywordWithoutEquals", "CN0 = 1 FNC F1", {}, 0},
        TextCase{"ANameKeywordWithoutAName", "CN0 = 1 DLG =", {}, 0},
        TextCase{"AConditionWithoutEquals", "CN0 1 FNC = F1", {}, 0}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(CommandTextTest, AskTheHostOnlyAboutWholeNamesForTheirKeyword) {
  Parse("CN0 = 1 FNC = A|B SUP = S1 DLG = D1 DAT = X");
  std::vector<std::pair<std::int32_t, std::string>> asked;
  // Reading the text itself is also a request to the host, so it is left out to keep the questions
  // about names.
  for (const host::Request& r : host.Log())
    if (r.code != ReadData) asked.emplace_back(r.code, r.name);
  // The order follows the text. A DAT name takes two questions, first its identifier and then its
  // flag; the other keywords take one.
  EXPECT_THAT(asked, ElementsAre(std::pair{QueryFncItem, "A|B"}, std::pair{QuerySupItem, "S1"},
                                 std::pair{QueryDlgItem, "D1"}, std::pair{GetDataId, "X"},
                                 std::pair{GetDataFlag12, "X"}));
}

TEST_F(CommandTextTest, ADataItemWhoseFlagCannotBeReadIsReportedAndDropped) {
  // Code 3 is what the box below words as an action error. The failure costs this one name, and
  // the parse goes on to FNC and still gives 1.
  host.Fail(GetDataFlag12, 3, "X");
  EXPECT_EQ(Parse("CN0 = 1 DAT = X FNC = F1"), 1);
  ASSERT_EQ(entries.size(), 1u);
  ExpectEntry(*entries[0], {.cn = {{kCn0, 1}}, .fnc = {"F1"}});
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll action error"));
}

TEST_F(CommandTextTest, ABlockThatIsNotATextIsRefusedAndFreed) {
  host::Item raw;
  raw.name = "CMD_TEXT";
  raw.form = host::DataForm::Raw;
  // The read below succeeds, since the host hands over raw bytes as they are; refusing them is
  // left to the parser.
  raw.raw = {'C', 'N', '0', '=', '1'};  // no NUL
  Set().Add(raw);
  ActionBlock block{0, nullptr};
  ASSERT_EQ(ReadDataRaw(ctx, "CMD_TEXT", block), 1);
  EXPECT_EQ(ParseCommandConfiguration(ctx, block, entries), 0);
  // The entry put there by the constructor is gone too: a refused block does not leave an earlier
  // text's entries behind.
  EXPECT_THAT(entries, IsEmpty());
  EXPECT_EQ(block.data, nullptr);

  // A block without data is refused in the same way, with no read before it.
  ActionBlock empty{0, nullptr};
  EXPECT_EQ(ParseCommandConfiguration(ctx, empty, entries), 0);
}


// The text that header word 1 of the command table names, read with the table.
class TableText : public DirectTest {
 protected:
  // The setup stores the text under kConfigText and lets the command table's header refer to it. F
  // is made known so that FNC = F is kept.
  void LoadText(const std::string& text) {
    OutputsSetup setup;
    setup.configText = text;
    setup.fncItems = {"F"};
    Load(setup);
  }
  int Parse() { return ParseCommandsTable(ctx, kCommandTable.c_str()); }
  // A bad text refuses the whole table: the commands go as well, though their own entries are in
  // order.
  void ExpectRefused() {
    EXPECT_THAT(ctx.configEntries, IsEmpty());
    EXPECT_EQ(ctx.CommandCount(), 0u);
  }
};

TEST_F(TableText, IsReadWithTheTable) {
  LoadText("CN0 = 0x4001 FNC = F CN0 = 1 FNC = F");
  ASSERT_EQ(Parse(), 1);
  ASSERT_EQ(ctx.configEntries.size(), 2u);
  EXPECT_EQ(ctx.configEntries[0]->cn[kCn0], 0x4001);
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(TableText, ThatDoesNotParseRefusesTheTable) {
  // A name before any condition, which the parser refuses. As with other grammar errors, no box
  // appears.
  LoadText("FNC = F");
  EXPECT_EQ(Parse(), 0);
  ExpectRefused();
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(TableText, ThatCannotBeReadRefusesTheTable) {
  LoadText("CN0 = 1 FNC = F");
  // The command table itself still reads; just the read of the text fails, with the code shown as
  // a target error in the box.
  host.Fail(ReadData, 2, kConfigText, 1);
  EXPECT_EQ(Parse(), 0);
  ExpectRefused();
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll target error"));
}

TEST_F(TableText, ThatIsNoTextRefusesTheTable) {
  LoadText("CN0 = 1 FNC = F");
  host::Item& text = Item(kConfigText);
  text.form = host::DataForm::Raw;
  // Three bytes without a closing NUL: the item can be read but is not a text, so the table is
  // refused at the parse.
  text.raw = {'C', 'N', '0'};
  EXPECT_EQ(Parse(), 0);
  ExpectRefused();
}

// Like the maps' words, header word 1 names no item when its low 16 bits are 0: the host is not
// asked to find one.
TEST_F(TableText, AHeaderWordOfLowBitsZeroNamesNoText) {
  // The default setup gives no configuration text, and the table is still accepted, with no
  // entries.
  Load(OutputsSetup());
  ASSERT_EQ(Parse(), 1);
  EXPECT_THAT(ctx.configEntries, IsEmpty());
  EXPECT_THAT(host.Requests(ListDataNames), IsEmpty());
  // Name requests for the commands' own identifiers are expected here; what must not occur is one
  // for identifier 0.
  for (const host::Request& r : host.Requests(GetDataName)) EXPECT_NE(r.SentInt(), 0);
}

}  // namespace
}  // namespace outputs_test
