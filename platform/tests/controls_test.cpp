/*
 * Drives a dialog of standard controls through Ui the way a user would, and checks the state of
 * the controls and which notifications the dialog hears in which order. The Controls fixture
 * creates and shows a new dialog for each test; the dialog logs what it hears, starting with an
 * entry for its initialisation that Heard() skips. The onCommand and onNotify hooks read a
 * control's state at the moment a notification arrives, which a check after the action could not
 * show. ListView adds a filled list, and the last test acts on controls whose dialog is already
 * destroyed.
 */
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "test_dialogs.h"

namespace {

using platform::Ui;
using test::RecordingDialog;

// The controls dialog, modeless and shown; each user step is followed by the host's loop.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(test::kControlsDialog));
    dialog.ShowWindow(SW_SHOWNORMAL);
    // Work left over from creating and showing the dialog, such as painting, is done before a test
    // installs its hooks.
    platform::RunHostMessageLoop();
  }
  template <class Control>
  Control& Get(int id) {
    // The cast is unchecked: the id has to exist in the dialog and belong to a control of the
    // requested class.
    return *static_cast<Control*>(dialog.GetDlgItem(id));
  }
  Ui Item(int id) const { return Ui(dialog).Item(id); }
  // The log after the dialog's initialisation.
  std::vector<std::string> Heard(std::size_t from = 1) const {
    // Tests that have already caused entries pass the earlier size of the log, to get only what
    // was added since.
    return {dialog.Log().begin() + static_cast<std::ptrdiff_t>(from), dialog.Log().end()};
  }

  RecordingDialog dialog{test::kControlsDialog};
};

TEST_F(Controls, ASortedComboSortsAddedEntriesAsTextInsertedOnesStayPut) {
  CComboBox& sorted = Get<CComboBox>(test::kSortedCombo);
  // The order is that of text and not of numbers, so "10" comes before "2".
  for (const wchar_t* entry : {L"10", L"2", L"b", L"A", L"1"}) sorted.AddString(entry);
  // InsertString goes by position even in a sorted list: 0 puts the entry first, and -1 appends
  // it.
  sorted.InsertString(0, L"zz");
  sorted.InsertString(-1, L"0");
  EXPECT_EQ(Item(test::kSortedCombo).Entries(), (std::vector<CString>{L"zz", L"1", L"10", L"2", L"A", L"b", L"0"}));

  CComboBox& plain = Get<CComboBox>(test::kCombo);
  for (const wchar_t* entry : {L"10", L"2", L"b"}) plain.AddString(entry);
  EXPECT_EQ(Item(test::kCombo).Entries(), (std::vector<CString>{L"10", L"2", L"b"}));
  EXPECT_EQ(plain.GetCount(), 3);
  EXPECT_EQ(plain.SetCurSel(1), 1);
  // With three entries the last index is 2. The failed call also clears the selection of entry 1,
  // as the next check shows.
  EXPECT_EQ(plain.SetCurSel(3), CB_ERR);
  EXPECT_EQ(plain.GetCurSel(), CB_ERR);
  // Something is selected first, so that the reset has a selection to clear.
  plain.SetCurSel(2);
  plain.ResetContent();
  EXPECT_EQ(plain.GetCount(), 0);
  EXPECT_EQ(plain.GetCurSel(), CB_ERR);
}

TEST_F(Controls, AChoiceSendsSelEndOkThenCloseUpADismissalSelEndCancel) {
  CComboBox& combo = Get<CComboBox>(test::kCombo);
  for (const wchar_t* entry : {L"one", L"two", L"three"}) combo.AddString(entry);
  combo.SetCurSel(0);
  std::vector<int> selectionHeard;
  // Notes the selection at each notification, to prove that it has changed before the dialog is
  // told.
  dialog.onCommand = [&](int id, int) {
    if (id == test::kCombo) selectionHeard.push_back(combo.GetCurSel());
  };
  EXPECT_TRUE(Item(test::kCombo).Choose(L"three"));
  EXPECT_TRUE(Item(test::kCombo).Dismiss());
  EXPECT_TRUE(Item(test::kCombo).Choose(1));
  // An unknown text and an index past the end are refused without a notification; the log checked
  // below holds only the three accepted actions.
  EXPECT_FALSE(Item(test::kCombo).Choose(L"four"));
  EXPECT_FALSE(Item(test::kCombo).Choose(3));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"CBN_SELENDOK 1002", "CBN_CLOSEUP 1002", "CBN_SELENDCANCEL 1002",
                                                "CBN_CLOSEUP 1002", "CBN_SELENDOK 1002", "CBN_CLOSEUP 1002"}));
  // Two values for each action: choosing "three" gives 2, the dismissal keeps 2, and choosing
  // entry 1 gives 1.
  EXPECT_EQ(selectionHeard, (std::vector<int>{2, 2, 2, 2, 1, 1}));
  EXPECT_TRUE(Item(test::kCombo).HasFocus());

  combo.EnableWindow(FALSE);
  EXPECT_FALSE(Item(test::kCombo).Choose(0));
  EXPECT_EQ(combo.GetCurSel(), 1);
}

// What a drop-down list shows, its window text, is its selected entry: the data exchange of its
// text reads that entry, and setting the text changes nothing.
TEST_F(Controls, ADropDownListsTextIsItsSelectedEntry) {
  CComboBox& combo = Get<CComboBox>(test::kSortedCombo);
  // Inserting at -1 keeps the given order, so the indexes used below are certain although the list
  // sorts added entries.
  for (const wchar_t* entry : {L"04", L"05", L"06"}) combo.InsertString(-1, entry);
  CString text = L"?";
  combo.GetWindowText(text);
  EXPECT_EQ(text, L"") << "nothing selected";
  combo.SetCurSel(1);
  combo.GetWindowText(text);
  EXPECT_EQ(text, L"05");
  EXPECT_EQ(combo.GetWindowTextLength(), 2);
  EXPECT_TRUE(Item(test::kSortedCombo).Choose(L"06"));
  EXPECT_EQ(Item(test::kSortedCombo).Text(), L"06");
  // The new first entry pushes "06" from index 2 to 3, and the selection has to follow it.
  combo.InsertString(0, L"03");
  EXPECT_EQ(Item(test::kSortedCombo).Text(), L"06") << "the selection moves with its entry";

  // Two attempts to set the text, directly and by the exchange towards the dialog. Neither "12"
  // nor "99" may replace the selected entry.
  combo.SetWindowText(L"12");
  CDataExchange toDialog(&dialog, FALSE);
  CString exchanged = L"99";
  DDX_Text(&toDialog, test::kSortedCombo, exchanged);
  EXPECT_EQ(Item(test::kSortedCombo).Text(), L"06");
  // TRUE turns the exchange round: the variable, still "99", is overwritten with the control's
  // text.
  CDataExchange fromDialog(&dialog, TRUE);
  DDX_Text(&fromDialog, test::kSortedCombo, exchanged);
  EXPECT_EQ(exchanged, L"06");

  // Index 3 is the selected "06" since the insertion above, so deleting it leaves nothing selected
  // and the text empty.
  combo.DeleteString(3);
  EXPECT_EQ(Item(test::kSortedCombo).Text(), L"");
  combo.SetCurSel(0);
  combo.ResetContent();
  EXPECT_EQ(Item(test::kSortedCombo).Text(), L"");
}

// Moving the highlight of the open list moves the selection at once; the dismissal then comes
// as for a list opened and closed, and leaves the highlighted entry selected.
TEST_F(Controls, AHighlightMovedBeforeADismissalSendsSelChangeFirst) {
  CComboBox& combo = Get<CComboBox>(test::kCombo);
  for (const wchar_t* entry : {L"one", L"two", L"three"}) combo.AddString(entry);
  combo.SetCurSel(0);
  std::vector<std::pair<int, BOOL>> stateHeard;
  // Records the selection together with whether the list is open, because the order of closing and
  // notifying matters here.
  dialog.onCommand = [&](int id, int) {
    if (id == test::kCombo) stateHeard.emplace_back(combo.GetCurSel(), combo.GetDroppedState());
  };
  EXPECT_TRUE(Item(test::kCombo).Dismiss(2));
  EXPECT_EQ(Item(test::kCombo).Text(), L"three") << "a drop-down list shows its selection";
  EXPECT_EQ(Heard(), (std::vector<std::string>{"CBN_SELCHANGE 1002", "CBN_SELENDCANCEL 1002", "CBN_CLOSEUP 1002"}));
  // The selection change is heard while the list is still open; by the time of the cancel it is
  // closed. The value is 2 in all three, since the dismissal does not restore entry 0.
  EXPECT_EQ(stateHeard, (std::vector<std::pair<int, BOOL>>{{2, TRUE}, {2, FALSE}, {2, FALSE}}));
  EXPECT_EQ(combo.GetCurSel(), 2);
  EXPECT_TRUE(Item(test::kCombo).HasFocus());

  std::size_t before = dialog.Log().size();
  EXPECT_TRUE(Item(test::kCombo).Dismiss(2));
  EXPECT_EQ(Heard(before), (std::vector<std::string>{"CBN_SELENDCANCEL 1002", "CBN_CLOSEUP 1002"}))
      << "a highlight left on the selected entry changes nothing";
  before = dialog.Log().size();
  // An index past the end and a disabled control are both refused before anything is sent or
  // changed.
  EXPECT_FALSE(Item(test::kCombo).Dismiss(3));
  combo.EnableWindow(FALSE);
  EXPECT_FALSE(Item(test::kCombo).Dismiss(0));
  EXPECT_EQ(Heard(before), std::vector<std::string>{});
  EXPECT_EQ(combo.GetCurSel(), 2);
}

TEST_F(Controls, ShowDropDownOpensTheList) {
  CComboBox& combo = Get<CComboBox>(test::kCombo);
  combo.AddString(L"x");
  combo.ShowDropDown();
  EXPECT_TRUE(combo.GetDroppedState());
  EXPECT_NE(Item(test::kCombo).Snapshot().find("dropped"), std::string::npos);
  // A choice closes the list even though it was opened by the program.
  Item(test::kCombo).Choose(0);
  EXPECT_FALSE(combo.GetDroppedState());
}

// Adds two columns, 100 and 80 wide, and three rows whose second cell is ten times the row number,
// so row 2 reads "row 2" and "20".
class ListView : public Controls {
 protected:
  void SetUp() override {
    // The base has to run first, since it creates the dialog that holds the list.
    Controls::SetUp();
    CListCtrl& list = Get<CListCtrl>(test::kList);
    list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    list.InsertColumn(0, L"Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, L"Value", LVCFMT_LEFT, 80);
    for (int row = 0; row < 3; ++row) {
      list.InsertItem(row, (L"row " + std::to_wstring(row)).c_str());
      list.SetItemText(row, 1, std::to_wstring(row * 10).c_str());
    }
  }
  CListCtrl& List() { return Get<CListCtrl>(test::kList); }
};

TEST_F(ListView, HoldsColumnsRowsAndCellTexts) {
  EXPECT_EQ(List().GetItemCount(), 3);
  EXPECT_EQ(List().GetItemText(2, 1), L"20");
  // Reading outside the rows gives an empty text, while writing to a missing column fails.
  EXPECT_EQ(List().GetItemText(3, 0), L"");
  EXPECT_FALSE(List().SetItemText(0, 2, L"no such column"));
  EXPECT_EQ(List().GetExtendedStyle(), LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  // A position past the end is cut to the end: 10 becomes 3. The cell not yet set reads as empty.
  EXPECT_EQ(List().InsertItem(10, L"appended"), 3);
  EXPECT_EQ(Item(test::kList).Rows().back(), (std::vector<CString>{L"appended", L""}));
  List().DeleteAllItems();
  EXPECT_EQ(List().GetItemCount(), 0);
  EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(ListView, AClickFocusesSelectsThenReportsTheCellUnderTheMouse) {
  // Row 0 starts selected and focused, state 3, so the click has something to take away: the log
  // shows 3->0 for row 0 and 0->3 for row 2.
  List().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // Moves the focus off the list, otherwise the click would bring no NM_SETFOCUS.
  dialog.GetDlgItem(IDOK)->SetFocus();
  std::vector<int> hitRows, hitColumns;
  dialog.onNotify = [&](NMHDR* header, LRESULT*) {
    if (header->code != NM_CLICK) return false;
    // Where the plug-ins find the cell: the message position in the list's coordinates.
    DWORD position = GetMessagePos();
    LVHITTESTINFO hit{{GET_X_LPARAM(position), GET_Y_LPARAM(position)}, 0, 0, 0, 0};
    List().ScreenToClient(&hit.pt);
    List().SubItemHitTest(&hit);
    hitRows.push_back(hit.iItem);
    hitColumns.push_back(hit.iSubItem);
    return true;
  };
  // Taken after the preparation, which writes its own entries to the log.
  std::size_t mark = dialog.Log().size();
  EXPECT_TRUE(Item(test::kList).ClickCell(2, 1));
  EXPECT_EQ(Heard(mark), (std::vector<std::string>{"NM_SETFOCUS 1003", "LVN_ITEMCHANGED 1003 row 0 3->0",
                                                "LVN_ITEMCHANGED 1003 row 2 0->3", "NM_CLICK 1003 cell 2,1"}));
  EXPECT_EQ(hitRows, std::vector<int>{2});
  EXPECT_EQ(hitColumns, std::vector<int>{1});
  EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), 2);
  EXPECT_FALSE(Item(test::kList).ClickCell(3, 0));
}

TEST_F(ListView, SetFocusSendsNmSetFocusBeforeItReturns) {
  // The focus has to be elsewhere first, because setting it to the window that already has it
  // sends nothing. No message loop runs before the check, so the notification must have come
  // during the call.
  dialog.GetDlgItem(IDOK)->SetFocus();
  List().SetFocus();
  EXPECT_EQ(dialog.Log().back(), "NM_SETFOCUS 1003");
}

TEST_F(ListView, HitTestAndCellRectanglesAgree) {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 2; ++column) {
      CRect cell;
      ASSERT_TRUE(List().GetSubItemRect(row, column, LVIR_LABEL, cell));
      // The centre of each cell is tested back against the list, so the two calculations must
      // agree on rows as well as columns.
      LVHITTESTINFO hit{cell.CenterPoint(), 0, 0, 0, 0};
      EXPECT_EQ(List().SubItemHitTest(&hit), row);
      EXPECT_EQ(hit.iSubItem, column);
    }
  // The columns end at 180, so x = 500 lies outside the cells.
  LVHITTESTINFO outside{{500, 5}, 0, 0, 0, 0};
  EXPECT_EQ(List().SubItemHitTest(&outside), -1);
  EXPECT_EQ(outside.flags, LVHT_NOWHERE);
}

// The list asks for item and sub-item drawing only when the parent wants them; the text colour
// the parent leaves for a cell is the colour of that cell.
TEST_F(ListView, CustomDrawGivesEachCellItsColour) {
  std::vector<std::string> stages;
  dialog.onNotify = [&](NMHDR* header, LRESULT* result) {
    if (header->code != NM_CUSTOMDRAW) return false;
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    DWORD stage = draw->nmcd.dwDrawStage;
    // Writes each call as stage:item.subitem, with an "s" for a selected item. 65537 is the item
    // stage, and 196609 is the same with the sub-item bit added.
    stages.push_back(std::to_string(stage) + ":" + std::to_string(draw->nmcd.dwItemSpec) + "." +
                     std::to_string(draw->iSubItem) + ((draw->nmcd.uItemState & CDIS_SELECTED) ? "s" : ""));
    if (stage == CDDS_PREPAINT) *result = CDRF_NOTIFYITEMDRAW;
    // Only row 1 asks for its cells, so the expected list has sub-item stages for that row alone.
    if (stage == CDDS_ITEMPREPAINT && draw->nmcd.dwItemSpec == 1) *result = CDRF_NOTIFYSUBITEMDRAW;
    if (stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM) && draw->iSubItem == 1) {
      draw->clrText = RGB(255, 0, 0);
      *result = CDRF_NEWFONT;
    }
    return true;
  };
  // Changing the state makes the list need painting, and the loop then paints it once with the
  // hook in place.
  List().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  platform::RunHostMessageLoop();
  EXPECT_EQ(stages, (std::vector<std::string>{"1:0.0", "65537:0.0", "65537:1.0", "196609:1.0", "196609:1.1",
                                                "65537:2.0s"}));
  EXPECT_EQ(Item(test::kList).CellColour(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(Item(test::kList).CellColour(1, 0), GetSysColor(COLOR_WINDOWTEXT));
  std::string snapshot = Item(test::kList).Snapshot();
  // A COLORREF keeps red in its lowest byte, so RGB(255, 0, 0) is shown as 0x0000FF. Row 2, with
  // the default colour, is shown without one.
  EXPECT_NE(snapshot.find("row 1: \"row 1\" \"10\"{0x0000FF}\n"), std::string::npos) << snapshot;
  EXPECT_NE(snapshot.find("row 2 selected: \"row 2\" \"20\"\n"), std::string::npos) << snapshot;
}

TEST_F(ListView, AScrollEndsWithLvnEndScroll) {
  EXPECT_TRUE(Item(test::kList).ScrollList());
  EXPECT_EQ(dialog.Log().back(), "LVN_ENDSCROLL 1003");
}

TEST_F(Controls, ATabClickChangesTheSelectionThenNotifies) {
  CTabCtrl& tab = Get<CTabCtrl>(test::kTab);
  tab.InsertItem(0, L"Gear 1");
  tab.InsertItem(1, L"Gear 2");
  // Inserting in front moves the selected "Gear 1" from index 0 to 1.
  tab.InsertItem(0, L"REVERSE");
  EXPECT_EQ(tab.GetCurSel(), 1);  // the first tab inserted stays selected
  // An array and not a literal, because the item structure holds a pointer to writable text.
  wchar_t text[] = L"NEUTRAL";
  TCITEM item{TCIF_TEXT, 0, 0, text, 0, 0, 0};
  tab.SetItem(0, &item);
  EXPECT_EQ(Item(test::kTab).Entries(), (std::vector<CString>{L"NEUTRAL", L"Gear 1", L"Gear 2"}));
  tab.SetCurSel(2);  // no notification
  EXPECT_EQ(Heard(), std::vector<std::string>{});

  std::vector<int> selectionHeard;
  dialog.onNotify = [&](NMHDR* header, LRESULT*) {
    if (header->code == TCN_SELCHANGE) selectionHeard.push_back(tab.GetCurSel());
    return false;
  };
  EXPECT_TRUE(Item(test::kTab).ClickTab(0));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"TCN_SELCHANGING 1004", "TCN_SELCHANGE 1004"}));
  // The new tab is already selected when TCN_SELCHANGE is heard.
  EXPECT_EQ(selectionHeard, std::vector<int>{0});
  // Deleting the selected tab selects no neighbour; the selection becomes -1.
  EXPECT_TRUE(tab.DeleteItem(0));
  EXPECT_EQ(tab.GetCurSel(), -1);
  tab.DeleteAllItems();
  EXPECT_EQ(tab.GetItemCount(), 0);
}

TEST_F(Controls, ATrackbarKeepsItsPositionInA32BitRange) {
  CSliderCtrl& trackbar = Get<CSliderCtrl>(test::kTrackbar);
  // Both limits lie outside 16 bits, so a position cut to a word anywhere on its way would show.
  trackbar.SetRange(-100000, 3000000);
  EXPECT_EQ(trackbar.GetRangeMin(), -100000);
  EXPECT_EQ(trackbar.GetRangeMax(), 3000000);
  // Pairs of the position asked for and the one kept: 5000000 is cut to 3000000, and -200000 is
  // raised to -100000.
  for (auto [asked, kept] : {std::pair{2500000, 2500000}, {5000000, 3000000}, {-200000, -100000}}) {
    trackbar.SetPos(asked);
    EXPECT_EQ(trackbar.GetPos(), kept);
  }
  // The position was left at -100000, and the new range pulls it up to 0.
  trackbar.SetRange(0, 10);
  EXPECT_EQ(trackbar.GetPos(), 0);
}

TEST_F(Controls, ADragMovesTheThumbAndTheReleaseNotifies) {
  CSliderCtrl& trackbar = Get<CSliderCtrl>(test::kTrackbar);
  trackbar.SetRange(0, 5000);
  EXPECT_FALSE(Item(test::kTrackbar).Release());  // nothing held
  // The drag goes past the end and stops at 5000. The dialog logs nothing until the release, so
  // code that waits for the notification sees only the final position.
  EXPECT_TRUE(Item(test::kTrackbar).Drag(6000));
  EXPECT_EQ(trackbar.GetPos(), 5000);
  EXPECT_EQ(Heard(), std::vector<std::string>{});
  EXPECT_TRUE(Item(test::kTrackbar).Release());
  EXPECT_EQ(Heard(), std::vector<std::string>{"NM_RELEASEDCAPTURE 1005"});
  trackbar.EnableWindow(FALSE);
  EXPECT_FALSE(Item(test::kTrackbar).Drag(10));
}

TEST_F(Controls, UpDownArrowsAskForAStepEvenAtTheLimits) {
  CSpinButtonCtrl& upDown = Get<CSpinButtonCtrl>(test::kUpDown);
  // With the range 0 to 0 no step can change the position, yet each arrow still sends its request:
  // -1 for up, 1 for down. A dialog can therefore step a value of its own.
  upDown.SetRange32(0, 0);
  EXPECT_TRUE(Item(test::kUpDown).PressUpArrow());
  EXPECT_TRUE(Item(test::kUpDown).PressDownArrow());
  EXPECT_EQ(Heard(), (std::vector<std::string>{"UDN_DELTAPOS 1006 delta -1", "UDN_DELTAPOS 1006 delta 1"}));
  EXPECT_EQ(upDown.GetPos32(), 0);
}

TEST_F(Controls, AProgressBarKeepsItsPositionInItsRange) {
  CProgressCtrl& progress = Get<CProgressCtrl>(test::kProgress);
  progress.SetRange32(0, 5000);
  // SetPos returns the position before the call: first 0, then 2500, while 7000 is cut to 5000.
  EXPECT_EQ(progress.SetPos(2500), 0);
  EXPECT_EQ(progress.SetPos(7000), 2500);
  EXPECT_EQ(progress.GetPos(), 5000);
  EXPECT_NE(Item(test::kProgress).Snapshot().find("range=0..5000 position=5000"), std::string::npos);
}

TEST_F(Controls, ButtonsByStyle) {
  EXPECT_TRUE(Item(test::kCheckBox).Click());
  EXPECT_EQ(Item(test::kCheckBox).Checked(), BST_CHECKED);
  EXPECT_TRUE(Item(test::kRadioA).Click());
  // Choosing the second radio button clears the first without a further click notification.
  EXPECT_TRUE(Item(test::kRadioB).Click());
  EXPECT_EQ(Item(test::kRadioA).Checked(), BST_UNCHECKED);
  EXPECT_EQ(Item(test::kRadioB).Checked(), BST_CHECKED);
  EXPECT_TRUE(Item(test::kGroupBox).Click());  // a group box takes the click and does nothing
  EXPECT_FALSE(Item(test::kDisabledButton).Click());
  dialog.GetDlgItem(test::kPushButton)->ShowWindow(SW_HIDE);
  EXPECT_FALSE(Item(test::kPushButton).Click());
  // The group box, the disabled button and the hidden button add nothing to the log, whether the
  // click was accepted or refused.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"BN_CLICKED 1008", "BN_CLICKED 1009", "BN_CLICKED 1010"}));
  dialog.CheckDlgButton(test::kCheckBox, BST_UNCHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(test::kCheckBox), 0u);
}

TEST_F(Controls, ANumericEditTakesOnlyDigits) {
  // The letter and the minus sign are dropped and the digits around them kept.
  EXPECT_TRUE(Item(test::kNumberEdit).Type(L"12a-3"));
  EXPECT_EQ(Item(test::kNumberEdit).Text(), L"123");
  EXPECT_TRUE(Item(test::kTextEdit).Type(L"12a-3"));
  EXPECT_EQ(Item(test::kTextEdit).Text(), L"12a-3");
  EXPECT_FALSE(Item(test::kLabel).Type(L"x"));
  // One EN_CHANGE for each call of Type, not for each character.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"EN_CHANGE 1012", "EN_CHANGE 1013"}));
}

TEST_F(Controls, TheSnapshotShowsTheTreeTextsAndStates) {
  Get<CComboBox>(test::kCombo).AddString(L"first");
  Get<CComboBox>(test::kCombo).AddString(L"second");
  Get<CComboBox>(test::kCombo).SetCurSel(1);
  dialog.SetWindowText(L"Controls of ECU");
  std::string snapshot = Ui(dialog).Snapshot();
  // The indentation shows the depth in the tree, and an asterisk marks the selected entry of the
  // list.
  for (const char* line : {"Dialog \"Controls of ECU\"\n", "  Button 1 \"OK\" default\n",
                           "  ComboBox 1002 \"second\"\n        \"first\"\n      * \"second\"\n",
                           "  Button 1016 \"Disabled\" disabled\n", "  Button 1008 \"Check\" unchecked\n"})
    EXPECT_NE(snapshot.find(line), std::string::npos) << line << "\nin\n" << snapshot;
}

// A window that is gone cannot be acted on: every action answers false.
TEST(ClosedDialog, NoActionReachesItsControls) {
  RecordingDialog dialog(test::kControlsDialog);
  ASSERT_TRUE(dialog.Create(test::kControlsDialog));
  dialog.ShowWindow(SW_SHOWNORMAL);
  static_cast<CComboBox*>(dialog.GetDlgItem(test::kCombo))->AddString(L"entry");
  // The Ui objects are taken while the windows are alive; the test is about handles that outlive
  // their windows.
  Ui window(dialog);
  Ui combo = window.Item(test::kCombo), list = window.Item(test::kList), tab = window.Item(test::kTab),
     trackbar = window.Item(test::kTrackbar), upDown = window.Item(test::kUpDown),
     button = window.Item(test::kPushButton), edit = window.Item(test::kTextEdit);
  dialog.DestroyWindow();
  EXPECT_FALSE(button.Click());
  EXPECT_FALSE(button.MouseDown());
  EXPECT_FALSE(button.MouseUp());
  EXPECT_FALSE(combo.Choose(0));
  EXPECT_FALSE(combo.Choose(L"entry"));
  EXPECT_FALSE(combo.Dismiss());
  EXPECT_FALSE(combo.Dismiss(0));
  EXPECT_FALSE(edit.Type(L"1"));
  EXPECT_FALSE(edit.PressEnter());
  EXPECT_FALSE(edit.PressEscape());
  EXPECT_FALSE(window.CloseBox());
  EXPECT_FALSE(list.ClickCell(0, 0));
  EXPECT_FALSE(list.ScrollList());
  EXPECT_FALSE(trackbar.Drag(1));
  EXPECT_FALSE(trackbar.Release());
  EXPECT_FALSE(upDown.PressUpArrow());
  EXPECT_FALSE(upDown.PressDownArrow());
  EXPECT_FALSE(edit.PressF1());
  EXPECT_FALSE(tab.ClickTab(0));
  EXPECT_FALSE(window.SwitchPage(0));
  // The log belongs to the dialog object, which outlives its window. No action, nor the
  // destruction itself, may have added to it.
  EXPECT_EQ(dialog.Log(), std::vector<std::string>{"init"});
}

}  // namespace
