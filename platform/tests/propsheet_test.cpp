/*
 * Drives a property sheet embedded in a modeless dialog and checks page activation, refusal,
 * removal, geometry, help and focus. The pages write their framework calls into one log owned by
 * the fixture, so a test compares the exact order across pages. The fixture creates only the
 * dialog; a test calls Embed once it has prepared the sheet, because pages get windows from then
 * on. User actions go through Ui, and host::Desktop stands in where a box or modal dialog must be
 * handled.
 */
#include <gtest/gtest.h>

#include "host/desktop.h"
#include "platform/ui.h"
#include "test_dialogs.h"

namespace {

using platform::Ui;

// A page that records its framework calls and can refuse to be left.
class Page : public CPropertyPage {
 public:
  // Keeps a reference, so the log must outlive the page; the fixture declares log before its pages
  // for that reason.
  Page(UINT templateId, std::vector<std::string>& log) : CPropertyPage(templateId), log_(log) {}
  bool refuse = false;

  BOOL OnInitDialog() override {
    log_.push_back(Name() + " init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    log_.push_back(Name() + " set");
    return CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    // A refusing page skips the base call, so the refusal does not depend on its data exchange.
    log_.push_back(Name() + (refuse ? " refuses" : " kill"));
    return refuse ? FALSE : CPropertyPage::OnKillActive();
  }

 private:
  // Counts from the first template id: 9302 - 9301 + 1 gives "page 2". This needs the page ids to
  // stay consecutive.
  std::string Name() const { return "page " + std::to_string(m_nIDTemplate - test::kFirstPage + 1); }
  std::vector<std::string>& log_;
};

// A sheet that can drop pages once its own initialisation has run, as the set-up sheets do.
class Sheet : public CPropertySheet {
 public:
  std::vector<int> removeAfterInit;
  BOOL OnInitDialog() override {
    BOOL result = CPropertySheet::OnInitDialog();
    // Indices are applied one after another to a shrinking list, so they must be given in
    // descending order: {2, 1} leaves page 0, while {1, 2} would find only two pages left at its
    // second step.
    for (int index : removeAfterInit) RemovePage(index);
    return result;
  }
};

class HelpSheetDialog : public CDialog {
 public:
  HelpSheetDialog() : CDialog(test::kSheetDialog) {}
  std::vector<int> helpFor;
  BOOL OnHelpInfo(HELPINFO* info) {
    helpFor.push_back(info->iCtrlId);
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(HelpSheetDialog, CDialog)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

// A modeless dialog embedding a sheet of three pages.
class PropertySheet : public ::testing::Test {
 protected:
  // A failed assertion here ends the set-up, and googletest then skips the test body.
  void SetUp() override {
    for (Page* page : {&first, &second, &third}) sheet.AddPage(page);
    ASSERT_TRUE(dialog.Create(test::kSheetDialog));
    dialog.ShowWindow(SW_SHOWNORMAL);
  }
  void Embed() {
    ASSERT_TRUE(sheet.Create(&dialog, WS_CHILD | WS_VISIBLE));
    // Lets the dialog's keyboard navigation descend into the sheet's children instead of treating
    // the sheet as one control.
    sheet.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
  }
  // The handle is tested first because a page that was never activated has no window to ask.
  bool Shown(const Page& page) const { return page.GetSafeHwnd() && page.IsWindowVisible(); }

  std::vector<std::string> log;
  Page first{test::kFirstPage, log}, second{test::kSecondPage, log}, third{test::kThirdPage, log};
  Sheet sheet;
  HelpSheetDialog dialog;
};

TEST_F(PropertySheet, PagesInOrderEachWindowMadeOnItsFirstActivation) {
  EXPECT_EQ(sheet.GetPageCount(), 3);
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_EQ(sheet.GetPage(1), &second);
  Embed();
  EXPECT_EQ(log, (std::vector<std::string>{"page 1 init", "page 1 set"}));
  EXPECT_EQ(second.GetSafeHwnd(), nullptr);
  EXPECT_EQ(Ui(*sheet.GetTabControl()).Entries(), (std::vector<CString>{L"First", L"Second", L"Third"}));

  log.clear();
  EXPECT_TRUE(sheet.SetActivePage(1));
  EXPECT_TRUE(sheet.SetActivePage(0));
  EXPECT_TRUE(sheet.SetActivePage(&second));
  // Page 1 is set again without a second "init": its window survives being left.
  EXPECT_EQ(log, (std::vector<std::string>{"page 1 kill", "page 2 init", "page 2 set", "page 2 kill", "page 1 set",
                                           "page 1 kill", "page 2 set"}));
  EXPECT_EQ(sheet.GetActivePage(), &second);
  EXPECT_TRUE(Shown(second));
  EXPECT_FALSE(Shown(first));
  EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 1);
  EXPECT_FALSE(sheet.SetActivePage(3));
}

TEST_F(PropertySheet, ARefusingPageKeepsItsPlace) {
  Embed();
  first.refuse = true;
  log.clear();
  EXPECT_FALSE(sheet.SetActivePage(2));
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_TRUE(Shown(first));
  // The refusal comes before the target page is built, so the third page still has no window.
  EXPECT_EQ(third.GetSafeHwnd(), nullptr);

  // The same by the user's click on the tab: the tab stays on the page.
  EXPECT_TRUE(Ui(sheet).SwitchPage(2));
  // SwitchPage reports true even though the page refuses, so the tab selection and the log show
  // the outcome.
  EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"page 1 refuses", "page 1 refuses"}));

  first.refuse = false;
  EXPECT_TRUE(Ui(sheet).SwitchPage(2));
  EXPECT_EQ(sheet.GetActiveIndex(), 2);
  EXPECT_TRUE(Shown(third));
}

TEST_F(PropertySheet, TheDataExchangeOfAPageDecidesWhetherItMayBeLeft) {
  class NumberPage : public CPropertyPage {
   public:
    NumberPage() : CPropertyPage(test::kFirstPage) {}
    int number = 5;
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, test::kPageEdit, number); }
  } numbers;
  // Collects the message box that the failed exchange raises, so that it can be counted.
  host::Desktop desktop;
  CPropertySheet own;
  own.AddPage(&numbers);
  // The second page is also listed in the fixture's sheet, but Embed is not called here, so it
  // gets its window from this sheet alone.
  own.AddPage(&second);
  ASSERT_TRUE(own.Create(&dialog));
  EXPECT_EQ(Ui(numbers).Item(test::kPageEdit).Text(), L"5");
  // Empty text is no integer: DDX_Text shows a box and fails the exchange, which keeps the page
  // active. Typing 8 afterwards lets the exchange store 8 and the page be left.
  Ui(numbers).Item(test::kPageEdit).Type(L"");
  EXPECT_FALSE(own.SetActivePage(1));
  EXPECT_EQ(desktop.Boxes().size(), 1u);
  Ui(numbers).Item(test::kPageEdit).Type(L"8");
  EXPECT_TRUE(own.SetActivePage(1));
  EXPECT_EQ(numbers.number, 8);
}

TEST_F(PropertySheet, PagesRemovedAfterTheSheetsInitialisation) {
  sheet.removeAfterInit = {2, 1};
  Embed();
  EXPECT_EQ(sheet.GetPageCount(), 1);
  EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 1);
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
}

TEST_F(PropertySheet, RemovingTheActivePageActivatesAnother) {
  Embed();
  sheet.SetActivePage(1);
  sheet.RemovePage(&second);
  EXPECT_EQ(second.GetSafeHwnd(), nullptr);
  EXPECT_EQ(Ui(sheet).Snapshot().find("\"Second\""), std::string::npos);
  EXPECT_EQ(sheet.GetActivePage(), &third);
  // The third page moves from index 2 to 1, so the active index is unchanged although the page is
  // another.
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_EQ(Ui(*sheet.GetTabControl()).Entries(), (std::vector<CString>{L"First", L"Third"}));
}

TEST_F(PropertySheet, TheTabControlCanBeMissing) {
  Embed();
  EXPECT_NE(sheet.GetTabControl(), nullptr);
  platform::SimulateMissingTabControl(true);
  EXPECT_EQ(sheet.GetTabControl(), nullptr);
  // The switch takes no sheet, so it is turned off again here rather than left on for later tests.
  platform::SimulateMissingTabControl(false);
  EXPECT_NE(sheet.GetTabControl(), nullptr);
}

// The sheet is sized for its largest page; the dialog may move it and resize its tab control.
TEST_F(PropertySheet, GeometryFollowsThePages) {
  Embed();
  CRect sheetRect, tabRect, frame;
  sheet.GetWindowRect(&sheetRect);
  sheet.GetTabControl()->GetWindowRect(&tabRect);
  EXPECT_GT(sheetRect.Width(), tabRect.Width());
  // 220 * 6 / 4 is 330, so the tab control must be at least 330 pixels wide.
  EXPECT_GT(tabRect.Width(), 220 * 6 / 4 - 1);  // the second page's width in pixels
  dialog.GetDlgItem(test::kSheetFrame)->GetWindowRect(&frame);
  // MoveWindow places a child in its parent's client coordinates, while GetWindowRect gives screen
  // coordinates.
  dialog.ScreenToClient(&frame);
  sheet.MoveWindow(&frame);
  // Keeps the margin between sheet and tab control: with a sheet of 340, a tab control of 334 and
  // a frame of 420, the new width is 420 + 334 - 340 = 414. SWP_NOMOVE makes the two zeros
  // irrelevant.
  sheet.GetTabControl()->SetWindowPos(nullptr, 0, 0, frame.Width() + tabRect.Width() - sheetRect.Width(),
                                      frame.Height() + tabRect.Height() - sheetRect.Height(),
                                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect moved, movedTab;
  sheet.GetWindowRect(&moved);
  sheet.GetTabControl()->GetWindowRect(&movedTab);
  dialog.ScreenToClient(&moved);
  EXPECT_EQ(moved, frame);
  EXPECT_EQ(moved.Width() - movedTab.Width(), sheetRect.Width() - tabRect.Width());
}

TEST_F(PropertySheet, HelpOnAPageControlReachesTheSheetsParent) {
  Embed();
  EXPECT_TRUE(Ui(first).Item(test::kPageEdit).PressF1());
  // The recorded id is the edit's own, although the request has passed through page and sheet on
  // its way up.
  EXPECT_EQ(dialog.helpFor, std::vector<int>{test::kPageEdit});
}

// With the dialog's own buttons hidden, the first tab stop is the sheet's tab control.
TEST_F(PropertySheet, TheDialogsFirstTabStopLiesInsideTheSheet) {
  host::Desktop desktop;
  // Queued before DoModal, which blocks until the dialog ends; the Escape in this step is what
  // ends it, with IDCANCEL.
  desktop.AddStep([&](CWnd& open) {
    EXPECT_TRUE(Ui(open).Item(0x3020).HasFocus()) << Ui(open).Snapshot();
    Ui(open).PressEscape();
  });
  class SheetDialog : public CDialog {
   public:
    explicit SheetDialog(CPropertySheet& s) : CDialog(test::kSheetDialog), sheet_(s) {}
    // The sheet is created and the buttons are hidden before this returns, since returning TRUE
    // lets the dialog manager focus the first usable tab stop at that point.
    BOOL OnInitDialog() override {
      CDialog::OnInitDialog();
      sheet_.Create(this);
      sheet_.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
      GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
      GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
      return TRUE;
    }
   private:
    CPropertySheet& sheet_;
  };
  CPropertySheet own;
  Page page(test::kFirstPage, log);
  own.AddPage(&page);
  SheetDialog modal(own);
  EXPECT_EQ(modal.DoModal(), IDCANCEL);
}

}  // namespace
