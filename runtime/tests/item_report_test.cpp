// Reports of one message per item: the names read once, the rows of the general and item
// messages, what each form does with the general message, unnamed items and other indices, and
// the window's visibility.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "context_test.h"
#include "platform/desktop.h"
#include "platform/ui.h"
#include "runtime/CVekItemReport.h"
#include "window_test_resources.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Variables = std::vector<CStringA>;

// The names of the items are the labels of these variables ("" for no variable).
CVekItemReport::NameReader Labels(MachineContext* ctx, Variables variables,
                                  int (*readLabel)(MachineContext&, const char*, CStringA&)) {
  // The lambda owns its copy of the variable names, so it stays usable after the constructor's
  // arguments are gone. The context is held by pointer and must outlive it. The index is not
  // checked here: callers have to keep it between 0 and the number of variables minus one.
  return [ctx, variables = std::move(variables), readLabel](int i) {
    return ReadUpperCasedLabel(*ctx, variables[static_cast<std::size_t>(i)], readLabel);
  };
}

// The inputs' measurements report: the general message clears the measurements' messages.
class MeasurementReport : public CVekItemReport {
 public:
  // The item count and the name reader come from the same vector, which keeps each item index
  // within what the reader can look up. The public using declaration below lets the tests call
  // SetMessage directly.
  MeasurementReport(MachineContext* ctx, const Variables& variables)
      : CVekItemReport(nullptr, ctx, L"Inputs configuration errors ECU", static_cast<int>(variables.size()),
                       Labels(ctx, variables, ReadItemLabel), OnGeneralMessage::ClearItems, kItemReportDialog,
                       kItemReportList) {}
  using CVekItemReport::SetMessage;
};

// The outputs' report: the general message keeps the commands' messages.
class CommandReport : public CVekItemReport {
 public:
  // This form differs from the measurements in three ways that the tests depend on: names come
  // through ReadItemTitle, a general message leaves the items alone, and the dialog and list are
  // those of CVekReport.
  CommandReport(MachineContext* ctx, const Variables& variables)
      : CVekItemReport(nullptr, ctx, L"Auxiliary outputs configuration errors ECU", static_cast<int>(variables.size()),
                       Labels(ctx, variables, ReadItemTitle), OnGeneralMessage::KeepItems, CVekReport::IDD,
                       CVekReport::kList) {}
  using CVekItemReport::SetMessage;
};

// A report of maps: items only, an item without a map is never listed.
class MapReport : public CVekItemReport {
 public:
  // Messages go through SetMapMessage, which ignores index -1 and an item with an empty name.
  // SetMessage, in contrast, accepts both and lists the unnamed item under an empty row.
  MapReport(MachineContext* ctx, const Variables& variables)
      : CVekItemReport(nullptr, ctx, L"Sensors maps conversion errors ECU", static_cast<int>(variables.size()),
                       Labels(ctx, variables, ReadItemLabel), OnGeneralMessage::ClearItems, kItemReportDialog,
                       kItemReportList) {}
  using CVekItemReport::SetMapMessage;
};

// Four items named "ENGINE SPEED", "OIL PRESSURE", "" (no variable) and "THROTTLE".
const Variables kVariables = {"ENGINE_RPM", "OIL_PRESSURE", "", "THROTTLE_POS"};

class ItemReportTest : public ContextTest {
 protected:
  // The labels must be in the host before a test constructs its report, because construction is
  // when names are read. They are in mixed case so that the expected upper-case names prove the
  // conversion.
  ItemReportTest() {
    host.Set().Add(host::IntItem("ENGINE_RPM", 0)).label = "Engine speed";
    host.Set().Add(host::IntItem("OIL_PRESSURE", 0)).label = "Oil pressure";
    host.Set().Add(host::IntItem("THROTTLE_POS", 0)).label = "Throttle";
  }

  // Reads the first column of each row through the report's own listId, so the same helper serves
  // reports built on either dialog. The text is narrowed to compare with plain string literals.
  static std::vector<std::string> Rows(const CVekItemReport& report) {
    std::vector<std::string> rows;
    for (const auto& row : platform::Ui(report).Item(report.listId).Rows()) rows.emplace_back(CStringA(row.at(0)));
    return rows;
  }
  static bool Visible(const CVekItemReport& report) { return platform::Ui(report).Visible(); }
};

// Three different reasons give an empty name here: item 1 has no variable, item 2 names a variable
// the host lacks, and indices 4 and -1 are outside the four items.
TEST_F(ItemReportTest, NamesAreTheUpperCasedLabelsReadOnceAtConstruction) {
  CommandReport report(&ctx, {"OIL_PRESSURE", "", "UNKNOWN", "THROTTLE_POS"});
  EXPECT_EQ(report.ItemCount(), 4);
  EXPECT_EQ(report.ItemName(0), L"OIL PRESSURE");
  EXPECT_EQ(report.ItemName(1), L"");
  EXPECT_EQ(report.ItemName(2), L"");
  EXPECT_EQ(report.ItemName(3), L"THROTTLE");
  EXPECT_EQ(report.ItemName(4), L"");
  EXPECT_EQ(report.ItemMessage(-1), L"");
  // No request for an item without variable; the failed label read is reported.
  auto labels = host.Requests(GetDataLabel);
  // Four items make three requests, since the empty variable name sends none. The unknown variable
  // still costs a request, and its failure accounts for the single message box.
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].name, "OIL_PRESSURE");
  EXPECT_EQ(labels[0].sentSize, 0);
  EXPECT_EQ(labels[1].name, "UNKNOWN");
  ASSERT_EQ(desktop.Boxes().size(), 1u);
  EXPECT_EQ(desktop.Boxes()[0].text.substr(0, 4), "ECU\n");

  // Changing the host's label after construction shows that the name is cached: the row still
  // reads THROTTLE, and the request count checked at the end is still three.
  host.Set().Find("THROTTLE_POS")->label = "Renamed";
  ASSERT_TRUE(report.Create(CVekReport::IDD));
  report.SetMessage(3, L"Unknown configuration");
  EXPECT_THAT(Rows(report), ElementsAre("THROTTLE", "Unknown configuration", ""));
  EXPECT_EQ(host.Requests(GetDataLabel).size(), 3u);
}

TEST_F(ItemReportTest, TheInputsFormReadsTheLabelSendingZero) {
  MeasurementReport report(&ctx, kVariables);
  auto labels = host.Requests(GetDataLabel);
  ASSERT_EQ(labels.size(), 3u);
  // The measurements' reader sends an integer zero with its label request, recorded with size -1,
  // while the commands' reader in the previous test sends size 0.
  EXPECT_EQ(labels[0].sentSize, -1);
  EXPECT_EQ(labels[0].SentInt(), 0);
  EXPECT_EQ(report.ItemName(1), L"OIL PRESSURE");
}

enum class Form { Measurements, Commands, Maps };

// One message call: index -1 addresses the general message, 0 and up an item, and an empty text
// clears what was set there.
struct Step {
  int index;
  const wchar_t* text;
};

// Steps are applied in order to a freshly created report, and rows is the whole expected list
// afterwards, so a leftover or missing separator row fails the case.
struct RowsCase {
  std::string label;
  Form form;
  std::vector<Step> steps;
  std::vector<std::string> rows;  // none: the window is hidden
};

// GoogleTest finds this by argument-dependent lookup and prints the label when a case fails,
// instead of the bytes of the structure.
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.label; }

class ItemReportRows : public ItemReportTest, public ::testing::WithParamInterface<RowsCase> {
 protected:
  // Each case gets its own report over the same four items. The final return is reached only for a
  // value that is none of the enumerators.
  std::unique_ptr<CVekItemReport> Make(Form form) {
    switch (form) {
      case Form::Measurements: return std::make_unique<MeasurementReport>(&ctx, kVariables);
      case Form::Commands: return std::make_unique<CommandReport>(&ctx, kVariables);
      case Form::Maps: return std::make_unique<MapReport>(&ctx, kVariables);
    }
    return nullptr;
  }
  // The setters are called through the concrete classes, which make them public. The casts are
  // unchecked, so form must be the value that was given to Make for this report.
  static void Apply(CVekItemReport& report, Form form, const Step& step) {
    switch (form) {
      case Form::Measurements: static_cast<MeasurementReport&>(report).SetMessage(step.index, step.text); break;
      case Form::Commands: static_cast<CommandReport&>(report).SetMessage(step.index, step.text); break;
      case Form::Maps: static_cast<MapReport&>(report).SetMapMessage(step.index, step.text); break;
    }
  }
};

TEST_P(ItemReportRows, ListEachMessageUnderItsName) {
  const RowsCase& c = GetParam();
  std::unique_ptr<CVekItemReport> report = Make(c.form);
  // The window is created from the template the report was constructed with, so each form gets its
  // own dialog. It has to exist before the steps, as no UpdateVisibility call follows to show it.
  ASSERT_TRUE(report->Create(report->m_nIDTemplate));
  for (const Step& step : c.steps) Apply(*report, c.form, step);
  EXPECT_EQ(Rows(*report), c.rows);
  EXPECT_EQ(Visible(*report), !c.rows.empty());
  if (!c.rows.empty()) {
    EXPECT_TRUE(platform::Ui(*report).Enabled());
  }
  report->DestroyWindow();
}

// A general message of n lines takes n + 1 rows and an item's takes n + 2, counting its name and
// the closing empty row. For example, "first\nsecond" on item 3 gives THROTTLE, first, second and
// an empty row. A trailing break counts as one more line, so "line\n" gives four rows. Setting
// order does not matter: items 3, -1 and 0 are listed as general, 0, 3. Labels become test names,
// so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Messages, ItemReportRows,
    ::testing::Values(
        RowsCase{"GeneralBlockEndsWithAnEmptyRow", Form::Measurements, {{-1, L"Unknown format\nCannot be used"}},
                 {"Unknown format", "Cannot be used", ""}},
        RowsCase{"TwoLineMessageGivesFourRows", Form::Measurements, {{3, L"first\nsecond"}},
                 {"THROTTLE", "first", "second", ""}},
        RowsCase{"ItemsInIndexOrderAfterTheGeneralBlock", Form::Commands,
                 {{3, L"late"}, {-1, L"general"}, {0, L"early"}},
                 {"general", "", "ENGINE SPEED", "early", "", "THROTTLE", "late", ""}},
        RowsCase{"MessageEndingInABreakKeepsItsEmptyLine", Form::Commands, {{1, L"line\n"}},
                 {"OIL PRESSURE", "line", "", ""}},
        RowsCase{"InputsGeneralMessageClearsTheItems", Form::Measurements,
                 {{1, L"a"}, {3, L"b"}, {-1, L"general"}}, {"general", ""}},
        RowsCase{"InputsEmptyGeneralMessageClearsAll", Form::Measurements, {{1, L"a"}, {-1, L""}}, {}},
        RowsCase{"OutputsGeneralMessageKeepsTheItems", Form::Commands, {{1, L"a"}, {-1, L"general"}},
                 {"general", "", "OIL PRESSURE", "a", ""}},
        RowsCase{"OutputsEmptyGeneralMessageKeepsTheItems", Form::Commands,
                 {{1, L"a"}, {-1, L"general"}, {-1, L""}}, {"OIL PRESSURE", "a", ""}},
        RowsCase{"ClearingTheOnlyMessageHides", Form::Commands, {{2, L"a"}, {2, L""}}, {}},
        RowsCase{"UnnamedCommandListedUnderAnEmptyRow", Form::Commands, {{2, L"no label"}}, {"", "no label", ""}},
        RowsCase{"UnnamedMeasurementListedUnderAnEmptyRow", Form::Measurements, {{2, L"no label"}},
                 {"", "no label", ""}},
        RowsCase{"IndicesOutsideTheItemsDoNothing", Form::Measurements,
                 {{1, L"kept"}, {4, L"past the end"}, {-2, L"before"}, {1000, L""}}, {"OIL PRESSURE", "kept", ""}},
        RowsCase{"OutputsIndicesOutsideDoNothing", Form::Commands, {{4, L"past the end"}, {-2, L"before"}}, {}},
        RowsCase{"MapMessageOfANamedItem", Form::Maps, {{0, L"more than one line"}},
                 {"ENGINE SPEED", "more than one line", ""}},
        RowsCase{"MapMessageOfAnItemWithoutMapIgnored", Form::Maps, {{1, L"kept"}, {2, L"no map"}},
                 {"OIL PRESSURE", "kept", ""}},
        RowsCase{"MapMessageOutsideTheItemsIgnored", Form::Maps, {{-1, L"general"}, {4, L"past the end"}}, {}},
        RowsCase{"MapMessageCleared", Form::Maps, {{3, L"a"}, {3, L""}}, {}}),
    [](const auto& test) { return test.param.label; });

// An index that changes nothing does not bring back a window the user closed.
TEST_F(ItemReportTest, ClosingHidesUntilAMessageChanges) {
  MeasurementReport report(&ctx, kVariables);
  ASSERT_TRUE(report.Create(kItemReportDialog));
  report.SetMessage(1, L"a");
  // Closing with OK only hides the window. The message of item 1 is kept, which is why it is
  // listed again once item 3 receives one.
  ASSERT_TRUE(platform::Ui(report).Item(IDOK).Click());
  EXPECT_FALSE(Visible(report));
  // With four items, 4 is just past the end and -2 just below the general message's index, the
  // nearest values that must have no effect.
  report.SetMessage(4, L"ignored");
  report.SetMessage(-2, L"ignored");
  EXPECT_FALSE(Visible(report));
  report.SetMessage(3, L"b");
  EXPECT_TRUE(Visible(report));
  EXPECT_THAT(Rows(report), ElementsAre("OIL PRESSURE", "a", "", "THROTTLE", "b", ""));
  ASSERT_TRUE(platform::Ui(report).PressEscape());
  EXPECT_FALSE(Visible(report));
  // Unlike an ignored index, an explicit UpdateVisibility overrides the user's closing as long as
  // a message is set.
  report.UpdateVisibility();
  EXPECT_TRUE(Visible(report));
}

TEST_F(ItemReportTest, AReportOfNoItemTakesOnlyTheGeneralMessage) {
  CommandReport report(&ctx, {});
  ASSERT_TRUE(report.Create(CVekReport::IDD));
  // With no items even index 0 is out of range, while -1 stays valid because the general message
  // does not depend on the item count.
  report.SetMessage(0, L"no command");
  EXPECT_FALSE(Visible(report));
  report.SetMessage(-1, L"This Veltrane cannot be saved");
  EXPECT_THAT(Rows(report), ElementsAre("This Veltrane cannot be saved", ""));
  EXPECT_THAT(host.Requests(GetDataLabel), IsEmpty());
}

TEST_F(ItemReportTest, MessagesSetBeforeTheWindowExistsAreListedOnceItExists) {
  MeasurementReport report(&ctx, kVariables);
  report.SetMessage(-1, L"general");
  report.SetMessage(1, L"before");
  // Calling this without a window must be harmless: the messages are stored in the report and
  // remain readable.
  report.UpdateVisibility();
  EXPECT_EQ(report.ItemMessage(1), L"before");

  ASSERT_TRUE(report.Create(kItemReportDialog));
  // Creating the window does not show it, even with messages waiting. A caller that set them
  // earlier has to call UpdateVisibility afterwards.
  EXPECT_FALSE(Visible(report));
  report.UpdateVisibility();
  EXPECT_TRUE(Visible(report));
  EXPECT_THAT(Rows(report), ElementsAre("general", "", "OIL PRESSURE", "before", ""));
  report.SetMessage(3, L"after");
  EXPECT_THAT(Rows(report), ElementsAre("general", "", "OIL PRESSURE", "before", "", "THROTTLE", "after", ""));
  EXPECT_EQ(platform::Ui(report).Text(), L"Inputs configuration errors ECU");
}

TEST_F(ItemReportTest, UpdateVisibilityShowsTheWindowWhileAMessageIsSet) {
  MeasurementReport report(&ctx, kVariables);
  ASSERT_TRUE(report.Create(kItemReportDialog));
  // The window is forced visible with no message set, so that the update has something to undo.
  report.ShowWindow(SW_SHOWNORMAL);
  report.UpdateVisibility();
  EXPECT_FALSE(Visible(report));

  report.SetMessage(-1, L"general only");
  // Hiding and disabling are separate states, and the update must reverse both, or the window
  // would appear without accepting input.
  report.ShowWindow(SW_HIDE);
  report.EnableWindow(FALSE);
  report.UpdateVisibility();
  EXPECT_TRUE(Visible(report));
  EXPECT_TRUE(platform::Ui(report).Enabled());

  MapReport maps(&ctx, kVariables);
  ASSERT_TRUE(maps.Create(kItemReportDialog));
  maps.SetMapMessage(0, L"a");
  ASSERT_TRUE(platform::Ui(maps).Item(IDOK).Click());
  maps.UpdateVisibility();
  EXPECT_TRUE(Visible(maps));
}

// The report's own list, whatever its id, repaints after a scroll on machines of generation 3
// or less.
TEST_F(ItemReportTest, EndOfScrollRepaintsItsListOnOldMachines) {
  MeasurementReport report(&ctx, kVariables);
  ASSERT_TRUE(report.Create(kItemReportDialog));
  report.SetMessage(0, L"a");
  // Paints still pending from creation and from the new row are handled first, otherwise they
  // could be counted as repaints caused by the scroll.
  platform::RunHostMessageLoop();
  platform::Ui list = platform::Ui(report).Item(kItemReportList);
  // The generation changes after the report is built, so it must be looked up at each scroll.
  // Values 3 and 4 lie on both sides of the limit, and -1 counts as old.
  for (std::int32_t generation : {-1, 3, 4, 8}) {
    ctx.generation = generation;
    // Paints accumulate over the loop, so each pass compares with the count taken just before its
    // own scroll.
    int before = list.PaintCount();
    EXPECT_TRUE(list.ScrollList());
    EXPECT_EQ(list.PaintCount() - before, generation <= 3 ? 1 : 0) << "generation " << generation;
  }
}

}  // namespace
