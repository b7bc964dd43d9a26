/*
 * Tests the report window, which shows a text as one list row per line, and the rule by which
 * lists repaint after a scroll. The fixture builds a report on a machine context but makes no
 * window, so a test calls Create before it expects SetText to keep or show anything. Results are
 * read back through platform::Ui as a user would see them, while the report's own text member
 * shows what it remembers. Later tests apply the same rule to a plain dialog's list and create the
 * report from other templates and resource modules.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/desktop.h"
#include "platform/module.h"
#include "platform/ui.h"
#include "runtime/CVekReport.h"
#include "runtime/list_repaint.h"
#include "window_test_resources.h"

namespace {

class ReportWindow : public ::testing::Test {
 protected:
  platform::Ui Window() const { return platform::Ui(report); }
  platform::Ui List() const { return Window().Item(CVekReport::kList); }

  // Reads column 0 only, the one column the list has.
  std::vector<CString> Rows() const {
    std::vector<CString> lines;
    for (const auto& row : List().Rows()) lines.push_back(row.at(0));
    return lines;
  }

  // Declared before the report, which is given its address, so that it is destroyed after it.
  MachineContext context{nullptr, 8};
  CVekReport report{nullptr, &context, L"Gearbox configuration errors ECU"};
};

// Create alone shows nothing: the window stays hidden until a text arrives. The snapshot entry
// stands for a single column with an empty heading and a width of 1000.
TEST_F(ReportWindow, IsCreatedHiddenWithItsCaptionAndOneWideColumn) {
  ASSERT_TRUE(report.Create(CVekReport::IDD));
  EXPECT_FALSE(Window().Visible());
  EXPECT_EQ(Window().Text(), L"Gearbox configuration errors ECU");
  EXPECT_EQ(static_cast<CListCtrl*>(report.GetDlgItem(CVekReport::kList))->GetExtendedStyle(), 0x61u);
  std::string snapshot = Window().Snapshot();
  EXPECT_NE(snapshot.find("columns: \"\"/1000\n"), std::string::npos) << snapshot;
  EXPECT_NE(snapshot.find("Button 1 \"Close\""), std::string::npos) << snapshot;
  EXPECT_TRUE(Rows().empty());
}

// A text given to SetText and the rows it must produce.
struct RowsCase {
  const wchar_t* text;
  std::vector<CString> rows;
};

class ReportRows : public ReportWindow, public ::testing::WithParamInterface<RowsCase> {};

// Each line break separates two rows, so a text with n breaks gives n + 1 rows: "a\n\nb" gives
// three, the middle one empty. SetText also shows the window, without a separate call.
TEST_P(ReportRows, OneRowPerLineEmptyLinesKept) {
  ASSERT_TRUE(report.Create(CVekReport::IDD));
  report.SetText(GetParam().text);
  EXPECT_EQ(Rows(), GetParam().rows);
  EXPECT_TRUE(Window().Visible());
  EXPECT_TRUE(Window().Enabled());
  EXPECT_EQ(report.text, GetParam().text);
}

// Names the cases by index, because test names may not hold the spaces and breaks of the texts.
INSTANTIATE_TEST_SUITE_P(Texts, ReportRows,
                         ::testing::Values(RowsCase{L"one line", {L"one line"}},
                                           RowsCase{L"first\nsecond", {L"first", L"second"}},
                                           RowsCase{L"ends with a break\n", {L"ends with a break", L""}},
                                           RowsCase{L"a\n\nb", {L"a", L"", L"b"}},
                                           RowsCase{L"\n", {L"", L""}}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

// The empty text is a case of its own: it gives no row at all, where a lone break gives two empty
// ones, and it hides the window.
TEST_F(ReportWindow, EmptyTextHidesTheWindowAndClearsTheRows) {
  ASSERT_TRUE(report.Create(CVekReport::IDD));
  report.SetText(L"Gear 1 high limit below low limit");
  report.SetText(L"");
  EXPECT_FALSE(Window().Visible());
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(report.text, L"");
}

// The three old rows must go before the new one is added, and a window disabled in the meantime
// must become usable again.
TEST_F(ReportWindow, ANewTextReplacesTheRowsAndEnablesADisabledWindow) {
  ASSERT_TRUE(report.Create(CVekReport::IDD));
  report.SetText(L"old 1\nold 2\nold 3");
  report.EnableWindow(FALSE);
  report.SetText(L"new");
  EXPECT_EQ(Rows(), std::vector<CString>{L"new"});
  EXPECT_TRUE(Window().Enabled());
}

// Before Create, SetText drops its text instead of saving it for later. ShowIfNotEmpty answers 0
// without a window and 1 with one, even when it leaves that window hidden because the report is
// empty.
TEST_F(ReportWindow, WithoutItsWindowNothingIsKept) {
  report.SetText(L"lost");
  EXPECT_EQ(report.text, L"");
  EXPECT_EQ(report.ShowIfNotEmpty(), 0);
  EXPECT_EQ(report.GetSafeHwnd(), nullptr);

  ASSERT_TRUE(report.Create(CVekReport::IDD));
  EXPECT_EQ(report.ShowIfNotEmpty(), 1);
  EXPECT_FALSE(Window().Visible());
  EXPECT_TRUE(Rows().empty());
}

// Destroying the window keeps the last text but freezes it: a later SetText changes nothing.
TEST_F(ReportWindow, ADestroyedWindowTakesNoMoreText) {
  ASSERT_TRUE(report.Create(CVekReport::IDD));
  report.SetText(L"kept");
  report.DestroyWindow();
  EXPECT_EQ(report.GetSafeHwnd(), nullptr);
  report.SetText(L"ignored");
  EXPECT_EQ(report.text, L"kept");
  EXPECT_EQ(report.ShowIfNotEmpty(), 0);
}

// Close, Enter, Escape and the close box only hide the window; the text stays and comes back.
TEST_F(ReportWindow, ClosingOnlyHides) {
  ASSERT_TRUE(report.Create(CVekReport::IDD));
  // The four ways a user can close the window; each must hide it without destroying it.
  const std::vector<std::function<bool()>> closings = {
      [&] { return Window().Item(IDOK).Click(); }, [&] { return Window().PressEnter(); },
      [&] { return Window().PressEscape(); }, [&] { return Window().CloseBox(); }};
  for (const auto& close : closings) {
    // Setting the text again brings the window back for the next way of closing.
    report.SetText(L"first\nsecond");
    ASSERT_TRUE(Window().Visible());
    EXPECT_TRUE(close());
    EXPECT_FALSE(Window().Visible());
    EXPECT_NE(report.GetSafeHwnd(), nullptr);
  }
  // No new text is set after the last closing, so the rows shown here are those that survived
  // being hidden.
  EXPECT_EQ(report.ShowIfNotEmpty(), 1);
  EXPECT_TRUE(Window().Visible());
  EXPECT_EQ(Rows(), (std::vector<CString>{L"first", L"second"}));
}

// The window is shown by hand first, so that hiding it is a visible change.
TEST_F(ReportWindow, ShowIfNotEmptyHidesAnEmptyReport) {
  ASSERT_TRUE(report.Create(CVekReport::IDD));
  report.ShowWindow(SW_SHOWNORMAL);
  EXPECT_EQ(report.ShowIfNotEmpty(), 1);
  EXPECT_FALSE(Window().Visible());
}

// After a scroll the list repaints itself at once on machines of generation 3 or less only.
TEST_F(ReportWindow, EndOfScrollRepaintsTheListOnOldMachines) {
  ASSERT_TRUE(report.Create(CVekReport::IDD));
  report.SetText(L"a\nb");
  // Handles the paints still pending from SetText, so that the counts below include only what the
  // scroll causes.
  platform::RunHostMessageLoop();
  // The border lies between 3 and 4, and -1 counts as an old machine too.
  for (std::int32_t generation : {-1, 3, 4, 8}) {
    context.generation = generation;
    int before = List().PaintCount();
    EXPECT_TRUE(List().ScrollList());
    EXPECT_EQ(List().PaintCount() - before, generation <= 3 ? 1 : 0) << "generation " << generation;
  }
}

// A report on a template of its plug-in's own lists its rows in that template's list.
TEST(OtherReportTemplate, ListsItsRowsInItsOwnList) {
  // The generation is left as constructed, and the scroll below is expected to repaint the list
  // once.
  MachineContext context(nullptr, 2);
  CVekReport report(nullptr, &context, L"Errors", kItemReportDialog, kItemReportList);
  ASSERT_TRUE(report.Create(kItemReportDialog));
  report.SetText(L"first\nsecond");
  platform::Ui list = platform::Ui(report).Item(kItemReportList);
  ASSERT_EQ(list.Rows().size(), 2u);
  EXPECT_EQ(list.Rows()[1].at(0), L"second");
  EXPECT_NE(list.Snapshot().find("columns: \"\"/1000\n"), std::string::npos) << list.Snapshot();
  platform::RunHostMessageLoop();
  int before = list.PaintCount();
  EXPECT_TRUE(list.ScrollList());
  EXPECT_EQ(list.PaintCount(), before + 1);
}

// A dialog's list repaints itself after a scroll by the same rule as the report's.
class ListDialog : public CDialog {
 public:
  explicit ListDialog(const MachineContext* owner) : context(owner) {}
  // The result starts at 7, so a 0 in lastResult proves that the repaint function wrote it.
  void OnListEndScroll(NMHDR* notice, LRESULT* result) {
    *result = 7;
    RepaintListAfterScroll(context, notice, result);
    lastResult = *result;
  }
  const MachineContext* context;
  // Stays -1 until a scroll notice reaches the handler.
  LRESULT lastResult = -1;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListDialog, CDialog)
  ON_NOTIFY(LVN_ENDSCROLL, kListOfDialog, OnListEndScroll)
END_MESSAGE_MAP()

TEST(ListRepaint, FollowsTheGenerationOfTheContext) {
  // Both dialogs run the same handler; only the context pointer differs.
  MachineContext context(nullptr, 8);
  ListDialog withContext(&context), withoutContext(nullptr);
  ASSERT_TRUE(withContext.Create(kListDialog));
  ASSERT_TRUE(withoutContext.Create(kListDialog));
  platform::RunHostMessageLoop();
  for (std::int32_t generation : {-1, 0, 3, 4}) {
    context.generation = generation;
    platform::Ui list = platform::Ui(withContext).Item(kListOfDialog);
    int before = list.PaintCount();
    EXPECT_TRUE(list.ScrollList());
    EXPECT_EQ(list.PaintCount() - before, generation <= 3 ? 1 : 0) << "generation " << generation;
    EXPECT_EQ(withContext.lastResult, 0);
  }
  // Without a context there is no generation to go by: the list is not repainted, but the notice
  // is still answered with 0.
  platform::Ui list = platform::Ui(withoutContext).Item(kListOfDialog);
  int before = list.PaintCount();
  EXPECT_TRUE(list.ScrollList());
  EXPECT_EQ(list.PaintCount(), before);
  EXPECT_EQ(withoutContext.lastResult, 0);
}

// With no resource module the template cannot be found and Create fails. The failure leaves no
// window behind, so the same report can be created once the module is restored.
TEST_F(ReportWindow, IsMadeFromTheCurrentResourceModule) {
  HINSTANCE resources = AfxGetResourceHandle();
  AfxSetResourceHandle(nullptr);
  EXPECT_FALSE(report.Create(CVekReport::IDD));
  AfxSetResourceHandle(resources);
  EXPECT_EQ(report.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(report.Create(CVekReport::IDD));
}

// Every French resource library carries the report's template with its own texts, and a report
// made while it is the resource module shows them.
TEST(FrenchReport, ComesFromTheFrenchLibrary) {
  // The French libraries are looked for in the test program's own folder.
  std::wstring program = platform::ModulePath(GetModuleHandleW(nullptr));
  std::wstring folder = program.substr(0, program.rfind(L'/') + 1);
  for (const wchar_t* stem : {L"Dralen", L"Plovar", L"Kestun", L"Hoskel", L"Wibrox"}) {
    HINSTANCE french = AfxLoadLibrary((folder + stem + L"FRA.so").c_str());
    ASSERT_NE(french, nullptr) << platform::WideToAnsi(stem);
    // The previous module is put back right after Create, since the texts are fixed once the
    // window exists.
    HINSTANCE english = AfxGetResourceHandle();
    AfxSetResourceHandle(french);
    MachineContext context(nullptr, 8);
    CVekReport report(nullptr, &context, L"Erreurs");
    EXPECT_TRUE(report.Create(CVekReport::IDD));
    AfxSetResourceHandle(english);
    EXPECT_EQ(platform::Ui(report).Item(IDOK).Text(), L"Fermer");
    EXPECT_EQ(platform::Ui(report).Item(1000).Text().Left(36), L"Des configurations incompatibles ont");
    // The window goes before the library that its template came from is freed.
    report.DestroyWindow();
    AfxFreeLibrary(french);
  }
}

}  // namespace
