// The tuning configuration list: the data set's maps, then its variables, that belong to the
// tuning configuration, with their labels and comments; what it leaves out; what the host cannot
// give; the repaint after a scroll on older machines.
#include <gmock/gmock.h>

#include "display_fixture.h"

namespace display_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Label and comment are built from the name, so "V1" gives "V1 label" and "V1 comment". A row in
// the window shows these two texts and the type, not the name itself, and the tests can tell from
// them which item a row came from.
TuningItem Variable(const std::string& name) { return {name, host::ItemKind::Variable, name + " label", name + " comment"}; }
TuningItem Map(const std::string& name) { return {name, host::ItemKind::Map, name + " label", name + " comment"}; }

// The wide-text counterpart of Map: the cells in column order, type, label, comment. The suffixes
// must stay the same as in Map and Variable, or every row comparison below fails.
Row MapRow(const std::wstring& name) { return {L"Map", name + L" label", name + L" comment"}; }
Row VariableRow(const std::wstring& name) { return {L"Variable", name + L" label", name + L" comment"}; }

// Only the tuning items differ from a default setup, so a test that needs another generation sets
// it on the returned object before loading it.
DisplaySetup Tuned(std::vector<TuningItem> items) {
  DisplaySetup setup;
  setup.tuning = std::move(items);
  return setup;
}

class TuningList : public DisplayTest {};

// The kinds are interleaved on purpose: V1, M1, V2, M2 must come out as M1, M2, V1, V2. A list in
// plain host order would start with V1 and fail.
TEST_F(TuningList, ListsTheMapsFirstThenTheVariablesEachInHostOrder) {
  EXPECT_THAT(ListedRows(Tuned({Variable("V1"), Map("M1"), Variable("V2"), Map("M2")})),
              ElementsAre(MapRow(L"M1"), MapRow(L"M2"), VariableRow(L"V1"), VariableRow(L"V2")));
  // at(0) throws if the label was never asked for, which fails the test instead of reading past an
  // empty result.
  const host::Request label = host.Requests(GetDataLabel, "M1").at(0);
  EXPECT_EQ(label.sentSize, 0) << "the label is asked with an empty block";
  EXPECT_EQ(host.Requests(GetDataComment, "M1").at(0).sentSize, 0);
}

// Each test a name must pass, in their order; the first that fails leaves it out.
struct Filter {
  // Becomes the last part of the test's name, so it must be unique within the suite and hold only
  // letters, digits and underscores.
  const char* name;
  std::function<void(host::Item&)> change;
};

class TuningFilters : public DisplayTest, public ::testing::WithParamInterface<Filter> {};

// KEPT stays unchanged beside the altered item, so an empty list cannot pass for a working filter.
// Being left out is a normal outcome here, hence no message box.
TEST_P(TuningFilters, LeaveTheItemOut) {
  Load(Tuned({Variable("KEPT"), Variable("LEFT_OUT")}));
  // The change is made after Load because Item looks the name up in the data set the host already
  // holds.
  GetParam().change(Item("LEFT_OUT"));
  Rows rows;
  // The step is queued before the begin because the window runs inside BeginList; rows is filled
  // by the time that call returns.
  ReadAndClose(IDC_TUNING_LIST, rows);
  BeginList();
  EXPECT_THAT(rows, ElementsAre(VariableRow(L"KEPT")));
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// Each case alters one attribute of an otherwise listed variable, so a failure points at a single
// test. The two identifiers share the low word 5 and differ in the high word: 0x20005 has 2, 0x5
// has 0.
INSTANTIATE_TEST_SUITE_P(
    EachTest, TuningFilters,
    ::testing::Values(Filter{"ATable", [](host::Item& i) { i.kind = host::ItemKind::Table; }},
                      Filter{"Flag12Clear", [](host::Item& i) { i.flag12 = 0; }},
                      Filter{"Flag10Clear", [](host::Item& i) { i.flag10 = 0; }},
                      Filter{"Flag24Clear", [](host::Item& i) { i.flag24 = 0; }},
                      Filter{"Flag28Clear", [](host::Item& i) { i.flag28 = 0; }},
                      Filter{"IdentifierOfAnotherHighWord", [](host::Item& i) { i.id = 0x20005; }},
                      Filter{"IdentifierWithoutHighWord", [](host::Item& i) { i.id = 0x5; }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TuningList, ATableIsNeverListedAndNoFurtherTestIsAsked) {
  Load(Tuned({Variable("T1")}));
  // The item keeps everything else that would get a variable listed, so the kind alone rules it
  // out. The absence of a flag 12 request shows that the kind is checked before the flags.
  Item("T1").kind = host::ItemKind::Table;
  Rows rows;
  ReadAndClose(IDC_TUNING_LIST, rows);
  BeginList();
  EXPECT_THAT(rows, IsEmpty());
  EXPECT_THAT(host.Requests(GetDataFlag12, "T1"), IsEmpty());
}

// A label or comment the host cannot give: its message, and the row with that text empty.
struct TextFailure {
  const char* name;
  std::int32_t code;
  // Receives the request code from the test, so one builder serves both the label and the comment
  // cases.
  std::function<void(host::TestHost&, std::int32_t)> fail;
  std::string message;
};

class TextFailures : public DisplayTest, public ::testing::WithParamInterface<TextFailure> {};

TEST_P(TextFailures, ShowOneMessageAndKeepTheRow) {
  Load(Tuned({Map("M1")}));
  GetParam().fail(host, GetParam().code);
  Rows rows;
  ReadAndClose(IDC_TUNING_LIST, rows);
  BeginList();
  Row expected = MapRow(L"M1");
  // Column 0 is the type, 1 the label, 2 the comment. For a failing label the expected row is
  // "Map", "", "M1 comment".
  expected[GetParam().code == GetDataLabel ? 1 : 2].clear();
  EXPECT_THAT(rows, ElementsAre(expected));
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + GetParam().message));
}

// The result is captured by value because the returned function runs long after this call has
// ended. The failure is tied to the name M1, so the test must load an item of that name.
auto Failing(std::int32_t result) {
  return [result](host::TestHost& h, std::int32_t code) { h.Fail(code, result, std::string("M1")); };
}
auto WrongForm(host::WrongForm form) {
  return [form](host::TestHost& h, std::int32_t code) { h.FailWithForm(code, form, std::string("M1")); };
}

// A failing result is reported with its own text, and 7 stands for a result that has none, giving
// "Unknown error". A reply that succeeds in the wrong form is reported as an internal error
// instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFailures,
    ::testing::Values(TextFailure{"LabelFails", GetDataLabel, Failing(ResultDataError), "Action canceled\nDll data error"},
                      TextFailure{"LabelWithoutBlock", GetDataLabel, WrongForm(host::WrongForm::NoData),
                                  "Action canceled\nPandrix internal error"},
                      TextFailure{"LabelEmpty", GetDataLabel, WrongForm(host::WrongForm::EmptyText),
                                  "Action canceled\nPandrix internal error"},
                      TextFailure{"LabelWithoutNul", GetDataLabel, WrongForm(host::WrongForm::TextWithoutNul),
                                  "Action canceled\nPandrix internal error"},
                      TextFailure{"CommentFails", GetDataComment, Failing(7), "Action canceled\nUnknown error"},
                      TextFailure{"CommentWithoutNul", GetDataComment, WrongForm(host::WrongForm::TextWithoutNul),
                                  "Action canceled\nPandrix internal error"}),
    [](const auto& param) { return std::string(param.param.name); });

// The kind and the first flag: a failure or a reply of the wrong form shows its message and leaves
// the name out.
struct AttributeFailure {
  const char* name;
  // Takes no request code, unlike TextFailure, since each case names the request it breaks.
  std::function<void(host::TestHost&)> fail;
  std::string message;
};

class AttributeFailures : public DisplayTest, public ::testing::WithParamInterface<AttributeFailure> {};

// V1 must survive the failure of M1: one bad name does not stop the walk. Exactly one message is
// expected, so the dropped name must not be reported again when the rows are filled.
TEST_P(AttributeFailures, ShowTheirMessageAndLeaveTheNameOut) {
  Load(Tuned({Variable("V1"), Map("M1")}));
  GetParam().fail(host);
  Rows rows;
  ReadAndClose(IDC_TUNING_LIST, rows);
  BeginList();
  EXPECT_THAT(rows, ElementsAre(VariableRow(L"V1")));
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeFailures,
    ::testing::Values(
        AttributeFailure{"KindFails", [](host::TestHost& h) { h.Fail(GetDataKind, ResultActionError, std::string("M1")); },
                         "Action canceled\nDll action error"},
        AttributeFailure{"KindOfWrongForm",
                         [](host::TestHost& h) { h.FailWithForm(GetDataKind, host::WrongForm::IntOfSize4, std::string("M1")); },
                         "Action canceled\nPandrix internal error"},
        AttributeFailure{"KindWithoutBlock",
                         [](host::TestHost& h) { h.FailWithForm(GetDataKind, host::WrongForm::NoData, std::string("M1")); },
                         "Action canceled\nPandrix internal error"},
        AttributeFailure{"Flag12OfWrongForm",
                         [](host::TestHost& h) { h.FailWithForm(GetDataFlag12, host::WrongForm::IntOfSize4, std::string("M1")); },
                         "Action canceled\nPandrix internal error"},
        AttributeFailure{"Flag28Fails",
                         [](host::TestHost& h) { h.Fail(GetDataFlag28, ResultDataError, std::string("M1")); },
                         "Action canceled\nDll data error"},
        AttributeFailure{"IdentifierFails",
                         [](host::TestHost& h) { h.Fail(GetDataId, ResultTargetError, std::string("M1")); },
                         "Action canceled\nDll target error"}),
    [](const auto& param) { return std::string(param.param.name); });

// The kind is asked again in each pass; a pass in which it fails gives the name no row.
TEST_F(TuningList, AKindThatFailsInAPassGivesNoRowInThatPass) {
  Load(Tuned({Map("M1"), Variable("V1")}));
  // The failure is armed from within a kind request for M1 rather than up front, so that the kind
  // can fail after the name has been asked about once.
  host.On(GetDataKind, std::string("M1"),
          [this](const host::Request&) { host.Fail(GetDataKind, ResultDataError, std::string("M1"), 1); });
  Rows rows;
  ReadAndClose(IDC_TUNING_LIST, rows);
  BeginList();
  EXPECT_THAT(rows, ElementsAre(VariableRow(L"V1")));
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll data error"));
  // Three kind requests but a single message: one failed answer is enough to cost the map its row,
  // although the other requests succeed.
  EXPECT_EQ(host.Requests(GetDataKind, "M1").size(), 3u);
}

// Unlike a failure for a single name, a missing name list is silent: no rows and no message.
TEST_F(TuningList, ANameListTheHostCannotGiveLeavesTheListEmpty) {
  host.Fail(ListDataNames, ResultDataError);
  EXPECT_THAT(ListedRows(Tuned({Map("M1")})), IsEmpty());
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// Older machines do not repaint what a scroll brings into view: the list repaints itself.
class ScrollRepaint : public DisplayTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(ScrollRepaint, RepaintsTheListOnlyOnMachinesOfGeneration3OrLess) {
  DisplaySetup setup = Tuned({Map("M1")});
  setup.generation = GetParam();
  Load(setup);
  // Starts at a value neither generation expects, so a step that never ran fails the comparison.
  int painted = -1;
  Step([&painted](Ui dialog) {
    Ui list = dialog.Item(IDC_TUNING_LIST);
    // Opening the window may already have painted the list, so only the difference across the
    // scroll counts. It is taken before OK closes the window.
    const int before = list.PaintCount();
    list.ScrollList();
    painted = list.PaintCount() - before;
    dialog.Item(IDOK).Click();
  });
  BeginList();
  EXPECT_EQ(painted, GetParam() <= 3 ? 1 : 0);
}

// The two values on either side of the limit: 3 expects one repaint, 4 expects none.
INSTANTIATE_TEST_SUITE_P(Generations, ScrollRepaint, ::testing::Values(3, 4));

}  // namespace
}  // namespace display_test
