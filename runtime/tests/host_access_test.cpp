// The host-access functions against the test host: reply forms, ownership of blocks, reporting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "context_test.h"
#include "runtime/host_access.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets up one item of each basic form. The machine name matters too, because a report puts it on
// the first line of its box, so the expected texts begin with "ECU".
class HostAccessTest : public ContextTest {
 protected:
  HostAccessTest() {
    host.Set().machine.name = "ECU";
    host.Set().Add(host::IntItem("VALUE", 42));
    // The host keeps a word table with its size in bytes as the first word, so these three numbers
    // are read back as {8, 1, 2, 3}.
    host.Set().Add(host::TableItem("TABLE", {1, 2, 3}));
    host.Set().Add(host::TextItem("TEXT", "hello"));
  }

  // Gives the texts in the order of the boxes, so that one ElementsAre checks the wording, the
  // order and the number of reports together.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : desktop.Boxes()) texts.push_back(box.text);
    return texts;
  }

};

// One host-access function, run against a reply of the wrong form.
struct WrongReplyCase {
  const char* label;
  std::int32_t code;
  host::WrongForm form;
  // False for functions that treat a bad reply as "not there" and show no box.
  bool reports;
  // Returns the function's own result, which has to be 0 for a reply of the wrong form.
  std::function<int(MachineContext&)> call;
};

// GoogleTest finds this by the argument's namespace and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const WrongReplyCase& c, std::ostream* os) { *os << c.label; }

// HostAccessTest already derives from the test base class, so WithParamInterface adds the
// parameter without a second copy of that base.
class WrongReplyTest : public HostAccessTest, public ::testing::WithParamInterface<WrongReplyCase> {};

TEST_P(WrongReplyTest, CountsAsAnInternalErrorAndFreesTheReply) {
  const WrongReplyCase& c = GetParam();
  host.FailWithForm(c.code, c.form, std::nullopt, 1);
  EXPECT_EQ(c.call(ctx), 0);
  if (c.reports) {
    // The assertion stops the test here if no box came, since the lines below index the first one.
    ASSERT_EQ(desktop.Boxes().size(), 1u);
    EXPECT_EQ(desktop.Boxes()[0].text, "ECU\nAction canceled\nPandrix internal error");
    EXPECT_EQ(desktop.Boxes()[0].type, MB_ICONERROR | MB_OK);
  } else {
    EXPECT_THAT(desktop.Boxes(), IsEmpty());
  }
}

// Targets for the calls in the table below. They live at namespace scope so that the lambdas need
// no captures. Their contents are not checked; the cases look at the result and the boxes.
std::int32_t sink = 0;
std::vector<std::uint16_t> words;
std::vector<std::int32_t> ints;
CStringA label;
NameArray names;

// Each row pairs a function with a form that its own kind of reply cannot have: an int marked with
// size 4 instead of -1, a text without its NUL, a word table whose size is odd or differs from its
// first word. WordTableOfSize0 borrows the empty text, because a table needs room at least for its
// size word. In the last row the box still starts with "ECU", as the report asks for the name
// again.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, WrongReplyTest,
    ::testing::Values(
        WrongReplyCase{"IntWithoutData", ReadData, host::WrongForm::NoData, true,
                       [](MachineContext& c) { return ReadDataInt(c, "VALUE", sink); }},
        WrongReplyCase{"IntOfSize4", ReadData, host::WrongForm::IntOfSize4, true,
                       [](MachineContext& c) { return ReadDataInt(c, "VALUE", sink); }},
        WrongReplyCase{"TextOfSize0", GetDataLabel, host::WrongForm::EmptyText, true,
                       [](MachineContext& c) { return ReadItemTitle(c, "VALUE", label); }},
        WrongReplyCase{"TextWithoutNul", GetDataLabel, host::WrongForm::TextWithoutNul, true,
                       [](MachineContext& c) { return ReadItemTitle(c, "VALUE", label); }},
        WrongReplyCase{"TextWithoutData", GetDataComment, host::WrongForm::NoData, true,
                       [](MachineContext& c) { return ReadItemComment(c, "VALUE", label); }},
        WrongReplyCase{"ListWithoutNul", ListDataNames, host::WrongForm::TextWithoutNul, false,
                       [](MachineContext& c) { return ReadNameList(c, names); }},
        WrongReplyCase{"TitlesOfSize0", GetDataTitles, host::WrongForm::EmptyText, true,
                       [](MachineContext& c) { return ReadItemTitles(c, "VALUE", names, -1); }},
        WrongReplyCase{"PairOfSize4", GetDataRange, host::WrongForm::PairOfSize4, true,
                       [](MachineContext& c) { return ReadItemPair(c, "VALUE", sink, sink); }},
        WrongReplyCase{"WordTableOdd", ReadData, host::WrongForm::WordTableOdd, true,
                       [](MachineContext& c) { return ReadDataWords(c, "TABLE", words); }},
        WrongReplyCase{"WordTableWrongSize", ReadData, host::WrongForm::WordTableWrongSize, true,
                       [](MachineContext& c) { return ReadDataWords(c, "TABLE", words); }},
        WrongReplyCase{"WordTableOfSize0", ReadData, host::WrongForm::EmptyText, true,
                       [](MachineContext& c) { return ReadDataWords(c, "TABLE", words); }},
        WrongReplyCase{"IntTableNotMultiple", ReadData, host::WrongForm::IntTableNotMultiple, true,
                       [](MachineContext& c) { return ReadDataInts(c, "TABLE", ints); }},
        WrongReplyCase{"IntTableWrongSize", ReadData, host::WrongForm::IntTableWrongSize, true,
                       [](MachineContext& c) { return ReadDataInts(c, "TABLE", ints); }},
        WrongReplyCase{"AccessLevelOfSize4", GetAccessLevel, host::WrongForm::IntOfSize4, true,
                       [](MachineContext& c) { return ReadAccessLevel(c, sink); }},
        WrongReplyCase{"UserValueOfSize4", GetUserValue, host::WrongForm::IntOfSize4, false,
                       [](MachineContext& c) { return ReadUserValue(c, "VALUSER_LSTSEL", sink); }},
        WrongReplyCase{"MachineNameWithoutNul", GetMachineName, host::WrongForm::TextWithoutNul, true,
                       [](MachineContext& c) { return FetchMachineTitle(c); }}),
    [](const auto& param) { return std::string(param.param.label); });

// What a host-access function writes back; each field starts with a value no reply gives.
struct Outs {
  // The two ints differ from each other, so a function that mixed up its two targets on a failure
  // would be noticed.
  std::int32_t value = 5, second = 6;
  CStringA text = "old";
  CString wide = L"old";
  NameArray list = {"old"};
  // Both tables carry a size in front as a real one would: 4 bytes for two words here, 8 bytes for
  // two ints below.
  std::vector<std::uint16_t> words = {4, 9};
  std::vector<std::int32_t> ints = {8, 9};
};

// One host-access function: the request it sends and whether its failure is reported.
struct RequestCase {
  const char* label;
  std::int32_t code;
  const char* name;
  // -1 means a single int was sent, 0 that nothing was sent; other values are the length of the
  // data in bytes.
  std::int32_t sentSize;
  // Left empty where the request carries no int or where its content is checked elsewhere.
  std::optional<std::int32_t> sentInt;
  bool reports;
  std::function<int(MachineContext&, Outs&)> call;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.label; }

class RequestTest : public HostAccessTest, public ::testing::WithParamInterface<RequestCase> {
 protected:
  // The success half of the test expects 1 from each function, so the data set gets whatever the
  // table's requests ask for. The query functions hand on the host's own int, which is why FNC_X
  // and SUP_X are stored as 1.
  RequestTest() {
    host::DataSet& set = host.Set();
    // The changes through this reference are finished before set.Add is called, so it does not
    // matter whether adding an item moves the others.
    host::Item& value = *set.Find("VALUE");
    value.range = std::make_pair(1, 9);
    value.defaultValue = 3;
    value.titles = {"a"};
    value.help = {"h"};
    value.editWords = host::WithSizeWord({1});
    host::Item intTable = host::IntItem("INTS", 0);
    intTable.form = host::DataForm::Ints;
    // The first int is the size of the table in bytes: three ints of four bytes make 12.
    intTable.ints = {12, 1, 2};
    set.Add(intTable);
    set.Add(host::IntItem("VSYS_RSTMAC", 0));
    set.userValues["VALUSER_X"] = 1;
    set.fncItems["FNC_X"] = 1;
    set.supItems["SUP_X"] = 1;
    set.dlgItems["DLG_X"] = {};
    set.actionTargets["ACT"] = "VALUE";
  }
};

TEST_P(RequestTest, SendsItsRequestAndHandlesAFailure) {
  const RequestCase& c = GetParam();
  Outs outs;
  // First half: the call succeeds, and the host's log shows what was sent.
  EXPECT_EQ(c.call(ctx, outs), 1);
  auto sent = host.Requests(c.code);
  // Exactly one request of this code is allowed. ReadVariableId, for example, must not test for
  // existence first, since that would send GetDataId twice.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, c.name);
  EXPECT_EQ(sent[0].sentSize, c.sentSize);
  if (c.sentInt) {
    EXPECT_EQ(sent[0].SentInt(), *c.sentInt);
  }
  EXPECT_THAT(desktop.Boxes(), IsEmpty());

  // Second half: the same call now meets result 2, and the targets must come out as they went in.
  // A caller can therefore set a default before the call and go on using it after a failure.
  host.Fail(c.code, 2);
  Outs kept;
  EXPECT_EQ(c.call(ctx, kept), 0);
  // An untouched Outs to compare with. Fields the function does not use are compared as well,
  // which costs nothing and keeps the test free of cases.
  const Outs fresh;
  EXPECT_EQ(kept.value, fresh.value);
  EXPECT_EQ(kept.second, fresh.second);
  EXPECT_EQ(kept.text, fresh.text);
  EXPECT_EQ(kept.wide, fresh.wide);
  EXPECT_EQ(kept.list, fresh.list);
  EXPECT_EQ(kept.words, fresh.words);
  EXPECT_EQ(kept.ints, fresh.ints);
  if (c.reports) {
    // The first half ended without a box, so this one belongs to the failed call.
    ASSERT_EQ(desktop.Boxes().size(), 1u);
    // Result 2 is the target error. The title line in front is left open here and checked by the
    // tests on reports below.
    EXPECT_THAT(desktop.Boxes()[0].text, ::testing::EndsWith("\nAction canceled\nDll target error"));
  } else {
    EXPECT_THAT(desktop.Boxes(), IsEmpty());
  }
}

using O = Outs;
using C = MachineContext;

// The sizes follow from the contents: "new" takes 4 bytes with its NUL, the list {"ab", "c"} takes
// 3 + 2 = 5, a pair 8, and the flagged format request 12 for three ints. ReadValueText packs 1 and
// 2 into one int, 0x10002. ReadAccessLevel sends the 5 that its target holds on entry. Where a row
// gives an int for a longer block, it is the first one.
INSTANTIATE_TEST_SUITE_P(
    EveryFunction, RequestTest,
    ::testing::Values(
        RequestCase{"FetchMachineTitle", GetMachineName, "", 0, {}, true, [](C& c, O&) { return FetchMachineTitle(c); }},
        RequestCase{"ReadMachineGeneration", GetMachineGeneration, "", 0, {}, true,
                    [](C& c, O& o) { return ReadMachineGeneration(c, o.value); }},
        RequestCase{"ReadAccessLevel", GetAccessLevel, "", -1, 5, true, [](C& c, O& o) { return ReadAccessLevel(c, o.value); }},
        RequestCase{"ReadMachineState", GetMachineConnection, "", 0, {}, true,
                    [](C& c, O& o) { return ReadMachineState(c, o.value); }},
        RequestCase{"ReadMachineInt10023", GetHostTime, "", 0, {}, true,
                    [](C& c, O& o) { return ReadMachineInt10023(c, o.value); }},
        RequestCase{"WriteMachineInt", RefuseSave, "", -1, -3, true, [](C& c, O&) { return WriteMachineInt(c); }},
        RequestCase{"ReadActionRight", GetActionRights, "ACT", 0, {}, true,
                    [](C& c, O& o) { return ReadActionRight(c, "ACT", o.value); }},
        RequestCase{"ReadActionText", GetActionTarget, "ACT", 0, {}, true,
                    [](C& c, O& o) { return ReadActionText(c, "ACT", o.text); }},
        RequestCase{"ReadUserValue", GetUserValue, "VALUSER_X", 0, {}, false,
                    [](C& c, O& o) { return ReadUserValue(c, "VALUSER_X", o.value); }},
        // The name list is emptied before the request, so a failure leaves it empty.
        RequestCase{"ReadNameList", ListDataNames, "", 0, {}, false,
                    [](C& c, O&) {
                      // Uses a list of its own, because the shared comparison would demand that
                      // "old" survives the failure.
                      NameArray list = {"old"};
                      int result = ReadNameList(c, list);
                      // -1 marks a failure that left the list filled. The test expects 1 or 0, so
                      // this value makes it fail.
                      return result || list.empty() ? result : -1;
                    }},
        RequestCase{"VariableExists", GetDataId, "VALUE", 0, {}, false, [](C& c, O&) { return VariableExists(c, "VALUE"); }},
        RequestCase{"ReadVariableId", GetDataId, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadVariableId(c, "VALUE", o.value); }},
        RequestCase{"ReadAccessWord", GetAccessWord, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadAccessWord(c, "VALUE", o.value); }},
        RequestCase{"ReadVariableKind", GetDataKind, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadVariableKind(c, "VALUE", o.value); }},
        RequestCase{"QueryFunctionItem", QueryFncItem, "FNC_X", 0, {}, false,
                    [](C& c, O&) { return QueryFunctionItem(c, "FNC_X"); }},
        RequestCase{"QuerySupervisionItem", QuerySupItem, "SUP_X", 0, {}, false,
                    [](C& c, O&) { return QuerySupervisionItem(c, "SUP_X"); }},
        RequestCase{"QueryDialogItem", QueryDlgItem, "DLG_X", 0, {}, false,
                    [](C& c, O&) { return QueryDialogItem(c, "DLG_X"); }},
        RequestCase{"SendPairRequest", AddDlgEntry, "DLG_X", 8, 6, true,
                    [](C& c, O&) { return SendPairRequest(c, AddDlgEntry, "DLG_X", 6, 0); }},
        RequestCase{"ExchangeIntRequest", FindDlgEntry, "DLG_X", -1, 6, true,
                    [](C& c, O& o) { return ExchangeIntRequest(c, FindDlgEntry, "DLG_X", 6, o.value); }},
        RequestCase{"WriteSupervisionEnabled", EnableSupItem, "SUP_X", -1, 1, true,
                    [](C& c, O&) { return WriteSupervisionEnabled(c, "SUP_X", 1); }},
        RequestCase{"ReadDataInt", ReadData, "VALUE", 0, {}, true, [](C& c, O& o) { return ReadDataInt(c, "VALUE", o.value); }},
        RequestCase{"ReadDataWords", ReadData, "TABLE", 0, {}, true,
                    [](C& c, O& o) { return ReadDataWords(c, "TABLE", o.words); }},
        RequestCase{"ReadDataInts", ReadData, "INTS", 0, {}, true, [](C& c, O& o) { return ReadDataInts(c, "INTS", o.ints); }},
        RequestCase{"ReadDataRaw", ReadData, "TEXT", 0, {}, true,
                    [](C& c, O&) {
                      // Starts with no data, so that after the failed call the pointer tells
                      // whether there is something to free.
                      ActionBlock raw{0, nullptr};
                      int result = ReadDataRaw(c, "TEXT", raw);
                      // A raw read hands the block to its caller, who has to free it.
                      if (raw.data) FreeBlockData(raw);
                      return result;
                    }},
        RequestCase{"WriteDataInt", WriteData, "VALUE", -1, 9, true, [](C& c, O&) { return WriteDataInt(c, "VALUE", 9); }},
        RequestCase{"WriteDataWords", WriteData, "TABLE", 4, {}, true,
                    [](C& c, O&) { return WriteDataWords(c, "TABLE", {4, 1}); }},
        RequestCase{"WriteDataText", WriteData, "TEXT", 4, {}, true, [](C& c, O&) { return WriteDataText(c, "TEXT", "new"); }},
        RequestCase{"ReadItemValue", GetDataValid, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemValue(c, "VALUE", o.value); }},
        RequestCase{"ReadItemInt40010", GetDataFlag10, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemInt40010(c, "VALUE", o.value); }},
        RequestCase{"ReadItemInt40012", GetDataFlag12, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemInt40012(c, "VALUE", o.value); }},
        RequestCase{"ReadItemInt40023", GetDataFlag23, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemInt40023(c, "VALUE", o.value); }},
        RequestCase{"ReadItemInt40024", GetDataFlag24, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemInt40024(c, "VALUE", o.value); }},
        RequestCase{"ReadItemInt40028", GetDataFlag28, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemInt40028(c, "VALUE", o.value); }},
        RequestCase{"ReadItemListMask", GetDataListMask, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemListMask(c, "VALUE", o.value); }},
        RequestCase{"ReadItemDefault", GetDataDefault, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemDefault(c, "VALUE", o.value); }},
        RequestCase{"ReadItemPair", GetDataRange, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemPair(c, "VALUE", o.value, o.second); }},
        RequestCase{"ReadItemEnabled", GetDataEnabled, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemEnabled(c, "VALUE", o.value); }},
        RequestCase{"WriteItemEnabled", SetDataEnabled, "VALUE", -1, 0, true,
                    [](C& c, O&) { return WriteItemEnabled(c, "VALUE", 0); }},
        RequestCase{"WriteItemInt", SetDataError, "VALUE", -1, 1, true, [](C& c, O&) { return WriteItemInt(c, "VALUE", 1, 0); }},
        RequestCase{"ReadItemState", GetDataState, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemState(c, "VALUE", o.value); }},
        RequestCase{"ReadItemStateFlag", GetDataState, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemStateFlag(c, "VALUE", o.value); }},
        RequestCase{"WriteItemState", SetDataState, "VALUE", -1, 4, true, [](C& c, O&) { return WriteItemState(c, "VALUE", 4); }},
        RequestCase{"ReadItemTitle", GetDataLabel, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadItemTitle(c, "VALUE", o.text); }},
        RequestCase{"ReadItemLabel", GetDataLabel, "VALUE", -1, 0, true,
                    [](C& c, O& o) { return ReadItemLabel(c, "VALUE", o.text); }},
        RequestCase{"ReadItemComment", GetDataComment, "VALUE", -1, 0, true,
                    [](C& c, O& o) { return ReadItemComment(c, "VALUE", o.text); }},
        RequestCase{"ReadCommentText", GetDataComment, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadCommentText(c, "VALUE", o.text); }},
        RequestCase{"WriteItemComment", SetDataComment, "VALUE", 3, {}, true,
                    [](C& c, O&) { return WriteItemComment(c, "VALUE", "ab"); }},
        RequestCase{"ReadErrorText", GetTransferErrorText, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadErrorText(c, "VALUE", o.wide); }},
        RequestCase{"ReadErrorCode", GetTransferError, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadErrorCode(c, "VALUE", o.value); }},
        RequestCase{"FormatItemValue", FormatValue, "VALUE", 8, 0, true,
                    [](C& c, O& o) { return FormatItemValue(c, "VALUE", 12, o.wide, 0, 0); }},
        RequestCase{"FormatItemValueFlagged", FormatValue, "VALUE", 12, 0, true,
                    [](C& c, O& o) { return FormatItemValueFlagged(1, c, "VALUE", 12, o.text, 0, 0); }},
        RequestCase{"FormatItemValueUnflagged", FormatValue, "VALUE", 8, 0, true,
                    [](C& c, O& o) { return FormatItemValueFlagged(0, c, "VALUE", 12, o.text, 0, 0); }},
        RequestCase{"ReadValueText", GetValueText, "VALUE", -1, 0x10002, true,
                    [](C& c, O& o) { return ReadValueText(c, "VALUE", o.wide, 1, 2); }},
        RequestCase{"ReadItemTitles", GetDataTitles, "VALUE", -1, -1, true,
                    [](C& c, O& o) { return ReadItemTitles(c, "VALUE", o.list, -1); }},
        RequestCase{"ReadItemHelp", GetDataHelp, "VALUE", -1, 0, true,
                    [](C& c, O& o) { return ReadItemHelp(c, "VALUE", o.list); }},
        RequestCase{"WriteItemTitles", SetDataTitles, "VALUE", 5, {}, true,
                    [](C& c, O&) { return WriteItemTitles(c, "VALUE", {"ab", "c"}); }},
        RequestCase{"WriteItemHelp", SetDataHelp, "VALUE", 5, {}, true,
                    [](C& c, O&) { return WriteItemHelp(c, "VALUE", {"ab", "c"}); }},
        RequestCase{"WriteItemPrefixes", SetDataPrefixes, "VALUE", 5, {}, true,
                    [](C& c, O&) { return WriteItemPrefixes(c, "VALUE", {"ab", "c"}); }},
        RequestCase{"WriteValueTexts", SetValueTexts, "VALUE", 5, {}, true,
                    [](C& c, O&) { return WriteValueTexts(c, "VALUE", {"ab", "c"}); }},
        RequestCase{"ClearItemValueTexts", ClearValueTexts, "VALUE", -1, -1, true,
                    [](C& c, O&) { return ClearItemValueTexts(c, "VALUE"); }},
        RequestCase{"ReadMapVerticalInput", GetMapVerticalInput, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadMapVerticalInput(c, "VALUE", o.value); }},
        RequestCase{"ReadMapHorizontalInput", GetMapHorizontalInput, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadMapHorizontalInput(c, "VALUE", o.value); }},
        RequestCase{"WriteItemInt40062", SetMapVerticalInput, "VALUE", -1, 7, true,
                    [](C& c, O&) { return WriteItemInt40062(c, "VALUE", 7); }},
        RequestCase{"WriteItemInt40064", SetMapHorizontalInput, "VALUE", -1, 7, true,
                    [](C& c, O&) { return WriteItemInt40064(c, "VALUE", 7); }},
        RequestCase{"ReadMapEditing", GetMapEditing, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadMapEditing(c, "VALUE", o.value); }},
        RequestCase{"ReadMapEditWords", ReadMapEditData, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadMapEditWords(c, "VALUE", o.words); }},
        RequestCase{"ReadEditVerticalInput", GetEditVerticalInput, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadEditVerticalInput(c, "VALUE", o.value); }},
        RequestCase{"ReadEditHorizontalInput", GetEditHorizontalInput, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadEditHorizontalInput(c, "VALUE", o.value); }},
        RequestCase{"ReadMapAxisSelect", GetMapAxisSelect, "VALUE", 0, {}, true,
                    [](C& c, O& o) { return ReadMapAxisSelect(c, "VALUE", o.value, o.second); }},
        RequestCase{"TriggerItem", SendData, "VALUE", -1, -1, true, [](C& c, O&) { return TriggerItem(c, "VALUE"); }},
        RequestCase{"TriggerItemMode1", SendData, "VALUE", -1, 1, true, [](C& c, O&) { return TriggerItemMode1(c, "VALUE"); }},
        RequestCase{"TriggerItemMode3", SendData, "VALUE", -1, 3, true, [](C& c, O&) { return TriggerItemMode3(c, "VALUE"); }},
        RequestCase{"ResetMachine", SendData, "VSYS_RSTMAC", -1, -1, true, [](C& c, O&) { return ResetMachine(c); }},
        RequestCase{"RefreshItem", RefreshData, "VALUE", 0, {}, true, [](C& c, O&) { return RefreshItem(c, "VALUE"); }},
        RequestCase{"RefreshItemVariable", RefreshVariable, "VALUE", 0, {}, true,
                    [](C& c, O&) { return RefreshItemVariable(c, "VALUE"); }}),
    [](const auto& param) { return std::string(param.param.label); });

// Runs through the known results and two unknown ones; 7 and -9 fall to the common text. A result
// of -1 from the host reads the same as a reply of the wrong form.
TEST_F(HostAccessTest, ReportsEachResultWithItsMessage) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {1, "Action canceled\nDll data error"},      {2, "Action canceled\nDll target error"},
      {3, "Action canceled\nDll action error"},    {4, "Action canceled\nAcces rights too low"},
      {5, "Action canceled\nDll transfert error"}, {-1, "Action canceled\nPandrix internal error"},
      {7, "Action canceled\nUnknown error"},       {-9, "Action canceled\nUnknown error"}};
  for (const auto& [result, message] : cases) {
    // Takes away the failure of the round before, so that this round's result is the one the host
    // gives.
    host.ClearFailures();
    host.Fail(ReadData, result);
    std::int32_t value = 7;
    EXPECT_EQ(ReadDataInt(ctx, "VALUE", value), 0);
    EXPECT_EQ(value, 7) << "the out-parameter keeps its value";
    // The list must not be empty before back() is called on it.
    ASSERT_FALSE(desktop.Boxes().empty());
    EXPECT_EQ(desktop.Boxes().back().text, std::string("ECU\n") + message) << "result " << result;
  }
  // The boxes pile up over the rounds, so the total catches a round that reported twice.
  EXPECT_EQ(desktop.Boxes().size(), std::size(cases)) << "exactly one box per failed request";
}

// The first report reads "ECU" and stores it in the context. For the second report the name
// request fails, and the stored title is used instead of an empty or general one.
TEST_F(HostAccessTest, TheTitleOfAReportIsAskedAgainAndKeptWhenTheHostCannotAnswer) {
  host.Fail(ReadData, 1, "VALUE", 1);
  std::int32_t value = 0;
  ReadDataInt(ctx, "VALUE", value);
  host.Fail(GetMachineName, 1);
  host.Fail(ReadData, 2, "VALUE", 1);
  ReadDataInt(ctx, "VALUE", value);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU\nAction canceled\nDll data error", "ECU\nAction canceled\nDll target error"));
  EXPECT_EQ(ctx.machineTitle, CString(L"ECU"));
}

// Lets the requests behind these functions fail and expects no box at all. The return values show
// what a caller sees instead: 0 for the queries, an unchanged target and a stand-by title.
TEST_F(HostAccessTest, SilentFunctionsNeverShowABox) {
  host.Fail(GetDataId, 1);
  host.Fail(QueryFncItem, 1);
  host.Fail(QuerySupItem, 2);
  host.Fail(QueryDlgItem, 3);
  host.Fail(GetUserValue, 1);
  host.Fail(ListDataNames, 1);
  host.Fail(GetDataName, 1);
  host.Fail(GetMachineName, 1);
  host.Fail(EndAction, 3);
  std::int32_t value = 5;
  CStringA name;
  EXPECT_EQ(VariableExists(ctx, "VALUE"), 0);
  EXPECT_EQ(QueryFunctionItem(ctx, "F"), 0);
  EXPECT_EQ(QuerySupervisionItem(ctx, "S"), 0);
  EXPECT_EQ(QueryDialogItem(ctx, "D"), 0);
  EXPECT_EQ(ReadUserValue(ctx, "VALUSER_LSTSEL", value), 0);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(ReadNameList(ctx, names), 0);
  // Both ways to a name are blocked here, the direct request and the name list, so the answer is
  // 0.
  EXPECT_EQ(ResolveVariableName(ctx, 1, name), 0);
  // The existence test fails first, which already settles the class as 0.
  EXPECT_EQ(GetVariableAccess(ctx, "VALUE", 1), 0);
  // No name has been read into this context yet, so there is no earlier title to keep and the
  // general word is given.
  EXPECT_EQ(GetMachineTitle(ctx), CString(L"Machine"));
  NotifyActionFinished(ctx);
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

// The host's number is passed on as it is: 3 stays 3 and is not turned into 1. A stored 0 looks
// the same to the caller as a failed query. A dialog item without entries still answers 1, because
// it exists.
TEST_F(HostAccessTest, QueriesAnswerTheHostsInt) {
  host.Set().fncItems["FNC_A"] = 3;
  host.Set().supItems["SUP_A"] = 0;
  host.Set().dlgItems["DLG_A"] = {};
  EXPECT_EQ(QueryFunctionItem(ctx, "FNC_A"), 3);
  EXPECT_EQ(QuerySupervisionItem(ctx, "SUP_A"), 0);
  EXPECT_EQ(QueryDialogItem(ctx, "DLG_A"), 1);
  EXPECT_EQ(VariableExists(ctx, "VALUE"), 1);
}

// The result and the answer say different things. Asking for entry 5 succeeds with 1 although the
// entry is missing, and the answer -1 tells so. The pair (5, 0) then adds that entry with the
// value 0.
TEST_F(HostAccessTest, APairTravelsAsTwoIntsAndAnExchangeAnswersTheHostsInt) {
  host.Set().dlgItems["DLG_A"] = {{4, 2}};
  std::int32_t answer = 9;
  EXPECT_EQ(ExchangeIntRequest(ctx, FindDlgEntry, "DLG_A", 4, answer), 1);
  EXPECT_EQ(answer, 2);
  EXPECT_EQ(ExchangeIntRequest(ctx, FindDlgEntry, "DLG_A", 5, answer), 1);
  EXPECT_EQ(answer, -1);
  EXPECT_EQ(SendPairRequest(ctx, AddDlgEntry, "DLG_A", 5, 0), 1);
  EXPECT_EQ(host.Set().dlgItems["DLG_A"], (std::map<std::int32_t, std::int32_t>{{4, 2}, {5, 0}}));

  // The answer holds -1 from the request before, and the stored value for entry 4 would be 2, so a
  // reply that was used in spite of its form would show.
  host.FailWithForm(FindDlgEntry, host::WrongForm::IntOfSize4);
  EXPECT_EQ(ExchangeIntRequest(ctx, FindDlgEntry, "DLG_A", 4, answer), 0);
  EXPECT_EQ(answer, -1) << "a reply of the wrong form leaves the answer";
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU\nAction canceled\nPandrix internal error"));
}

// Covers the three kinds of block a write can send: an int, a word table and a text. A refused
// block is not taken over by the host, so freeing it falls to the sender. Each refusal brings its
// own box.
TEST_F(HostAccessTest, ARefusedWriteIsFreedByThePlugInAndReported) {
  host.Fail(WriteData, 3);
  EXPECT_EQ(WriteDataInt(ctx, "VALUE", 9), 0);
  // The caller supplies the size word: four words of two bytes make 8.
  EXPECT_EQ(WriteDataWords(ctx, "TABLE", {8, 1, 2, 3}), 0);
  EXPECT_EQ(WriteDataText(ctx, "TEXT", "new"), 0);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU\nAction canceled\nDll action error", "ECU\nAction canceled\nDll action error",
                                      "ECU\nAction canceled\nDll action error"));
  // The item still has the value from the fixture, so the refused 9 did not reach it.
  EXPECT_EQ(host.Set().Find("VALUE")->value, 42);
}

// The new table is {6, 7, 8}: three words, so its first word is 6 bytes. The host stores it as
// sent.
TEST_F(HostAccessTest, AcceptedWritesReachTheDataSet) {
  EXPECT_EQ(WriteDataInt(ctx, "VALUE", 9), 1);
  EXPECT_EQ(WriteDataWords(ctx, "TABLE", {6, 7, 8}), 1);
  EXPECT_EQ(WriteDataText(ctx, "TEXT", "new"), 1);
  EXPECT_EQ(host.Set().Find("VALUE")->value, 9);
  EXPECT_THAT(host.Set().Find("TABLE")->words, ElementsAre(6, 7, 8));
  EXPECT_EQ(host.Set().Find("TEXT")->text, "new");
  EXPECT_EQ(host.Requests(WriteData, "TEXT").at(0).sentSize, 4) << "the text travels with its NUL";
}

// WriteDataWords does not add a size word of its own, so an empty vector becomes a request with
// size 0 and no bytes. The request is still sent and counts as a success.
TEST_F(HostAccessTest, AnEmptyWordTableIsSentWithSize0) {
  EXPECT_EQ(WriteDataWords(ctx, "TABLE", {}), 1);
  auto writes = host.Requests(WriteData, "TABLE");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].sentSize, 0);
  EXPECT_THAT(writes[0].sent, IsEmpty());
}

// The end of an action is a notice, so neither a result of 3 nor an unexpected reply may disturb
// it. One reply is an int and one a text, because freeing must not depend on the form or on the
// result.
TEST_F(HostAccessTest, EndActionFreesAReplyWhateverTheResult) {
  // The action's name travels as the name of the request, which is how the two notices are found
  // in the log below.
  ctx.actionName = "DEBSETGEA";
  host.Reply(EndAction, 3, {1, 2, 3, 4}, -1, std::nullopt, 1);
  NotifyActionFinished(ctx);
  host.Reply(EndAction, 0, {'o', 'k', 0}, 3, std::nullopt, 1);
  NotifyActionFinished(ctx);
  auto ends = host.Requests(EndAction, "DEBSETGEA");
  EXPECT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0].sentSize, 0);
}

// The level goes both ways: the 5 in the target is sent, and the host's 3 replaces it. With result
// 4 the target keeps its 5, with or without a reply.
TEST_F(HostAccessTest, AccessLevelSendsItsIntAndFreesWhateverComesBack) {
  host.Set().machine.accessLevel = 3;
  std::int32_t level = 5;
  EXPECT_EQ(ReadAccessLevel(ctx, level), 1);
  EXPECT_EQ(level, 3);
  EXPECT_EQ(host.Requests(GetAccessLevel).at(0).SentInt(), 5);
  host.Fail(GetAccessLevel, 4, std::nullopt, 1);
  level = 5;
  EXPECT_EQ(ReadAccessLevel(ctx, level), 0);
  EXPECT_EQ(level, 5);
  // The bytes form the int 9. If the reply were read despite the result, the level would become 9.
  host.Reply(GetAccessLevel, 4, {9, 0, 0, 0}, -1, std::nullopt, 1);
  EXPECT_EQ(ReadAccessLevel(ctx, level), 0) << "the host's reply on a failure is freed, not read";
  EXPECT_EQ(level, 5);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU\nAction canceled\nAcces rights too low", "ECU\nAction canceled\nAcces rights too low"));
}

// The cases agree on the two top bits: 01 gives -1, 10 gives 1, and 00 or 11 gives 0. Bit
// 0x08000000 turns 10 into -1, but only when the flag is set: 0x88000000 is 1 without the flag and
// -1 with it. 0x97FFFFFF has that bit clear and stays 1, however many lower bits are set.
TEST_F(HostAccessTest, VariableAccessClassFollowsTheClassWord) {
  struct Case {
    std::uint32_t word;
    int flag;
    int expected;
  };
  const Case cases[] = {{0x40000000, 0, -1}, {0x40000000, 1, -1}, {0x80000000, 0, 1}, {0x80000000, 1, 1},
                        {0x88000000, 0, 1},  {0x88000000, 1, -1}, {0xC8000000, 0, 0}, {0xC8000000, 1, 0},
                        {0x20000000, 1, 0},  {0x00000000, 0, 0},  {0x97FFFFFF, 1, 1}};
  for (const Case& c : cases) {
    // The words are written unsigned for their top bit, while the item stores a signed int.
    host.Set().Find("VALUE")->accessWord = static_cast<std::int32_t>(c.word);
    EXPECT_EQ(GetVariableAccess(ctx, "VALUE", c.flag), c.expected) << std::hex << c.word << " flag " << c.flag;
    // Leaving the flag out has to mean the same as passing 1, so this is compared in the rounds
    // with the flag set.
    if (c.flag) {
      EXPECT_EQ(GetVariableAccess(ctx, "VALUE"), c.expected) << "the form without flag, " << std::hex << c.word;
    }
  }
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

// The existence test comes first and is silent. Without it, asking for the word of an unknown name
// could end in a report.
TEST_F(HostAccessTest, AnUnknownItemHasClass0WithoutAskingItsWord) {
  EXPECT_EQ(GetVariableAccess(ctx, "NOWHERE", 1), 0);
  EXPECT_THAT(host.Requests(GetAccessWord), IsEmpty());
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

// Here the item exists, so a failure to read its word is a real error and gets a box. The caller
// still receives 0, the same class as for an unknown item.
TEST_F(HostAccessTest, AClassWordThatCannotBeReadIsReportedAndCountsAsClass0) {
  host.Fail(GetAccessWord, 1);
  EXPECT_EQ(GetVariableAccess(ctx, "VALUE", 0), 0);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU\nAction canceled\nDll data error"));
}

// The last argument asks for a look at the class first. 0x40000000 gives class -1, so nothing is
// sent, and the 0 that comes back is no error and brings no box. With 0 as last argument the mark
// is set whatever the class.
TEST_F(HostAccessTest, ErrorMarksSkipItemsOfAnotherClassWhenAsked) {
  host.Set().Find("VALUE")->accessWord = 0x40000000;
  EXPECT_EQ(WriteItemInt(ctx, "VALUE", 1, 1), 0);
  EXPECT_THAT(host.Requests(SetDataError), IsEmpty());
  EXPECT_EQ(WriteItemInt(ctx, "VALUE", 1, 0), 1);
  EXPECT_EQ(host.Set().Find("VALUE")->errorMark, 1);
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

// The direct request by identifier is tried first and makes the name list unnecessary. When its
// reply is unusable, the names are listed and each identifier is compared until one fits.
TEST_F(HostAccessTest, ResolvesANameByIdentifierOrThroughTheNameList) {
  std::int32_t id = host.Set().Find("TEXT")->id;
  CStringA name;
  EXPECT_EQ(ResolveVariableName(ctx, id, name), 1);
  EXPECT_EQ(name, "TEXT");
  EXPECT_THAT(host.Requests(ListDataNames), IsEmpty());

  host.FailWithForm(GetDataName, host::WrongForm::EmptyText);
  // Emptied so that the "TEXT" of the first call cannot pass for the result of the second.
  name = "";
  EXPECT_EQ(ResolveVariableName(ctx, id, name), 1);
  EXPECT_EQ(name, "TEXT");
  // Counted before the next call, which takes the way through the list as well.
  EXPECT_EQ(host.Requests(ListDataNames).size(), 1u);
  // No item has this identifier, so the walk reaches the end of the list and finds nothing, again
  // without a box.
  EXPECT_EQ(ResolveVariableName(ctx, 999, name), 0);
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

// -1 is the host's "none": it names no item, also when the name list holds an item whose
// identifier cannot be read, and the host is not asked.
TEST_F(HostAccessTest, NoneResolvesToNoNameWithoutAskingTheHost) {
  // Closes the direct way to a name, so that a call which did go on would have to walk the list
  // and meet the unreadable identifier of TABLE.
  host.FailWithForm(GetDataName, host::WrongForm::EmptyText);
  host.Fail(GetDataId, 2, "TABLE");
  CStringA name = "kept";
  EXPECT_EQ(ResolveVariableName(ctx, -1, name), 0);
  EXPECT_EQ(name, "kept");
  // The log covers requests of any code, so an empty one proves that the answer was given before
  // the first request.
  EXPECT_THAT(host.Log(), IsEmpty());
}

// A name whose identifier cannot be read is passed over and the walk goes on.
TEST_F(HostAccessTest, TheNameListWalkPassesOverUnreadableIdentifiers) {
  // Sends the search through the name list. VALUE then fails with a result and TABLE with a reply
  // without data, the two ways in which an identifier can be unreadable.
  host.FailWithForm(GetDataName, host::WrongForm::EmptyText);
  host.Fail(GetDataId, 2, "VALUE");
  host.FailWithForm(GetDataId, host::WrongForm::NoData, "TABLE");
  CStringA name;
  EXPECT_EQ(ResolveVariableName(ctx, host.Set().Find("TEXT")->id, name), 1);
  EXPECT_EQ(name, "TEXT");
  // One request for each of the three names. The walk did not stop at the first two, and it does
  // not test for existence before it reads an identifier.
  EXPECT_EQ(host.Requests(GetDataId).size(), 3u);
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

// The high half is read with its sign: 0xFFFF gives -1 and 0x8000 gives -32768. The low half is
// different: 0xFFFF gives -1 as well, but 0x8000 gives 32768, so a plain sign extension of that
// half would break the third case.
TEST_F(HostAccessTest, AxisSelectionSplitsIntoSignedHighAndLowHalves) {
  const std::tuple<std::uint32_t, std::int32_t, std::int32_t> cases[] = {
      {0xFFFF0005, -1, 5}, {0x0003FFFF, 3, -1}, {0x80008000, -32768, 32768}, {0x00000000, 0, 0}};
  for (const auto& [value, high, low] : cases) {
    host.Set().Find("VALUE")->axisSelect = static_cast<std::int32_t>(value);
    // Set anew in each round to a number that none of the cases expects, so a half that was not
    // written is noticed.
    std::int32_t h = 99, l = 99;
    EXPECT_EQ(ReadMapAxisSelect(ctx, "VALUE", h, l), 1);
    EXPECT_EQ(h, high) << std::hex << value;
    EXPECT_EQ(l, low) << std::hex << value;
  }
}

// An empty string in the middle is an entry with a meaning by its position; dropping it would move
// "third" to the second place.
TEST_F(HostAccessTest, ListsKeepEmptyStringsBothWays) {
  host.Set().Find("VALUE")->titles = {"first", "", "third"};
  NameArray titles;
  EXPECT_EQ(ReadItemTitles(ctx, "VALUE", titles, -1), 1);
  EXPECT_THAT(titles, ElementsAre(CStringA("first"), CStringA(""), CStringA("third")));
  EXPECT_EQ(host.Requests(GetDataTitles).at(0).SentInt(), -1);

  // The list is sent as "a", an empty string and "b", each with its NUL: 2 + 1 + 2 = 5 bytes.
  EXPECT_EQ(WriteItemHelp(ctx, "VALUE", {"a", "", "b"}), 1);
  auto write = host.Requests(SetDataHelp).at(0);
  EXPECT_EQ(write.sentSize, 5);
  EXPECT_THAT(host.Set().Find("VALUE")->help, ElementsAre("a", "", "b"));

  // A list without entries sends no bytes, not even a NUL, and is accepted.
  EXPECT_EQ(WriteItemTitles(ctx, "VALUE", {}), 1);
  EXPECT_EQ(host.Requests(SetDataTitles).at(0).sentSize, 0);
}

// Unlike ReadNameList, which empties its list before asking, this function changes the array after
// a good reply, so the old titles survive the failure.
TEST_F(HostAccessTest, TitlesKeepTheirArrayWhenTheHostFails) {
  NameArray titles = {"kept"};
  host.Fail(GetDataTitles, 2);
  EXPECT_EQ(ReadItemTitles(ctx, "VALUE", titles, 0), 0);
  EXPECT_THAT(titles, ElementsAre(CStringA("kept")));
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU\nAction canceled\nDll target error"));
}

// The host has a text for the raw value 12 but none for 5, which comes back as the plain number.
// The same request serves both calls; the flag adds a third int, and the size grows from 8 to 12
// bytes.
TEST_F(HostAccessTest, FormatValueSendsIndexAndRawValueWithTheFlagAsThirdInt) {
  host.Set().Find("VALUE")->formats[12] = "1.2 bar";
  CString wide;
  CStringA narrow;
  EXPECT_EQ(FormatItemValue(ctx, "VALUE", 12, wide, 0, 0), 1);
  EXPECT_EQ(wide, CString(L"1.2 bar"));
  EXPECT_EQ(FormatItemValueFlagged(1, ctx, "VALUE", 5, narrow, 0, 0), 1);
  EXPECT_EQ(narrow, "5");
  auto requests = host.Requests(FormatValue);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].sentSize, 8);
  EXPECT_EQ(requests[1].sentSize, 12);
  // The first int is the packed index, which is 0 for the positions 0 and 0; the raw value
  // follows, then the flag.
  EXPECT_EQ(requests[1].SentInt(0), 0);
  EXPECT_EQ(requests[1].SentInt(2), 1);
  // The first number goes into the high half and the second into the low half, so 2 and 3 make
  // 0x20003. Numbers beyond 16 bits give all ones; cutting them off would yield 0x23453456, an
  // index that looks valid but points elsewhere.
  EXPECT_EQ(FormatValueIndex(0x12345, 0x23456), static_cast<std::int32_t>(0xFFFFFFFFu));
  EXPECT_EQ(FormatValueIndex(2, 3), 0x20003);
}

TEST_F(HostAccessTest, ReadsEachFormOfData) {
  std::int32_t value = 0;
  EXPECT_EQ(ReadDataInt(ctx, "VALUE", value), 1);
  EXPECT_EQ(value, 42);
  std::vector<std::uint16_t> table;
  EXPECT_EQ(ReadDataWords(ctx, "TABLE", table), 1);
  // The size word stays in the result: four words of two bytes are 8. Code that walks the values
  // has to start at index 1.
  EXPECT_THAT(table, ElementsAre(8, 1, 2, 3));
  ActionBlock raw{0, nullptr};
  EXPECT_EQ(ReadDataRaw(ctx, "TEXT", raw), 1);
  // Five letters and the NUL. A raw read gives the block with the host's size and leaves the
  // content to the caller.
  EXPECT_EQ(raw.size, 6);
  EXPECT_STREQ(static_cast<const char*>(raw.data), "hello");
  FreeBlockData(raw);
  // Even a raw read, which accepts different forms, needs data behind the reply; without it the
  // call fails and reports.
  host.FailWithForm(ReadData, host::WrongForm::NoData, "TEXT");
  EXPECT_EQ(ReadDataRaw(ctx, "TEXT", raw), 0);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU\nAction canceled\nPandrix internal error"));
}

// A reset has no request code of its own: it sends the item VSYS_RSTMAC with -1. That item is not
// part of the fixture and has to be added first. TriggerItemMode3 uses the same code with 3 as its
// int.
TEST_F(HostAccessTest, TheResetIsASendOfVSYS_RSTMAC) {
  host.Set().Add(host::IntItem("VSYS_RSTMAC", 0));
  EXPECT_EQ(ResetMachine(ctx), 1);
  EXPECT_EQ(TriggerItemMode3(ctx, "VALUE"), 1);
  auto sends = host.Requests(SendData);
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(sends[0].name, "VSYS_RSTMAC");
  EXPECT_EQ(sends[0].SentInt(), -1);
  EXPECT_EQ(sends[1].SentInt(), 3);
}

// ReadItemState hands on the stored 5, while ReadItemStateFlag turns the same 5 into 1. The
// enabled flag does so for a negative number too: -2 becomes 1. Callers may therefore compare a
// flag with 1.
TEST_F(HostAccessTest, FlagReadersAnswerOneForAnyNonzeroValue) {
  host::Item& value = *host.Set().Find("VALUE");
  value.state = 5;
  value.enabled = -2;
  std::int32_t state = 0, flag = 0, enabled = 0;
  EXPECT_EQ(ReadItemState(ctx, "VALUE", state), 1);
  EXPECT_EQ(ReadItemStateFlag(ctx, "VALUE", flag), 1);
  EXPECT_EQ(ReadItemEnabled(ctx, "VALUE", enabled), 1);
  EXPECT_EQ(state, 5);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(enabled, 1);
  // Checks the other side as well: the result stays 1 for a successful read, and the flag itself
  // goes to 0.
  value.state = 0;
  EXPECT_EQ(ReadItemStateFlag(ctx, "VALUE", flag), 1);
  EXPECT_EQ(flag, 0);
}

// The sizes given here, -2 for one byte and 64 for two, do not match the data. Both calls still
// succeed, because a refresh looks at the result alone; reading 64 bytes would run past the block.
TEST_F(HostAccessTest, RefreshesFreeAnyReplyWithoutReadingIt) {
  host.Reply(RefreshData, 0, {1}, -2, std::nullopt, 1);
  host.Reply(RefreshVariable, 0, {1, 2}, 64, std::nullopt, 1);
  EXPECT_EQ(RefreshItem(ctx, "VALUE"), 1);
  EXPECT_EQ(RefreshItemVariable(ctx, "VALUE"), 1);
  host.Fail(RefreshData, 3, std::nullopt, 1);
  EXPECT_EQ(RefreshItem(ctx, "VALUE"), 0);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU\nAction canceled\nDll action error"));
}

// Checks the rules directly on blocks built here, without a host. Size -1 marks an int, a text or
// list has to end in a NUL within its size, and a table's first element has to equal the size of
// the block.
TEST(ReplyValidation, EachFormAgainstItsRules) {
  std::int32_t one = 1;
  char text[] = {'a', 'b', 0};
  char unterminated[] = {'a', 'b'};
  // Three words of two bytes, so 6 stands in front. With size 4 the first word disagrees, and with
  // size 5 the block does not divide into words.
  std::uint16_t table[] = {6, 1, 2};
  // Two ints of four bytes, so 8 stands in front. The same array serves as a pair, where the first
  // int is an ordinary value and the 8 bytes are what counts.
  std::int32_t intTable[] = {8, 1};
  EXPECT_TRUE(IsValidReply({-1, &one}, ReplyForm::Int));
  EXPECT_FALSE(IsValidReply({-1, nullptr}, ReplyForm::Int));
  EXPECT_FALSE(IsValidReply({4, &one}, ReplyForm::Int));
  EXPECT_TRUE(IsValidReply({3, text}, ReplyForm::Text));
  EXPECT_FALSE(IsValidReply({0, text}, ReplyForm::Text));
  EXPECT_FALSE(IsValidReply({2, unterminated}, ReplyForm::List));
  EXPECT_TRUE(IsValidReply({6, table}, ReplyForm::WordTable));
  EXPECT_FALSE(IsValidReply({4, table}, ReplyForm::WordTable));
  EXPECT_FALSE(IsValidReply({5, table}, ReplyForm::WordTable));
  EXPECT_TRUE(IsValidReply({8, intTable}, ReplyForm::IntTable));
  EXPECT_FALSE(IsValidReply({6, intTable}, ReplyForm::IntTable));
  EXPECT_TRUE(IsValidReply({8, intTable}, ReplyForm::Pair));
  EXPECT_FALSE(IsValidReply({4, intTable}, ReplyForm::Pair));
  // -1 is valid for an int, so each form with a real length has to refuse it explicitly; taken as
  // an unsigned number it would become a huge size.
  for (ReplyForm form : {ReplyForm::Text, ReplyForm::List, ReplyForm::WordTable, ReplyForm::IntTable})
    EXPECT_FALSE(IsValidReply({-1, intTable}, form)) << "a negative size is no size";
  EXPECT_FALSE(IsValidReply({3, nullptr}, ReplyForm::Text));
  // The raw form accepts the int marker and size 0 alike. Its one demand is a data pointer that is
  // not null.
  EXPECT_TRUE(IsValidReply({-1, &one}, ReplyForm::Raw));
  EXPECT_TRUE(IsValidReply({0, text}, ReplyForm::Raw));
  EXPECT_FALSE(IsValidReply({4, nullptr}, ReplyForm::Raw));
}

}  // namespace
