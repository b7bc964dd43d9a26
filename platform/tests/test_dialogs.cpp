/*
 * Supplies the dialogs of the window tests and turns the messages they receive into readable log
 * lines. The templates are registered by a static object during start-up, so a test can create a
 * dialog from its id alone. RecordingDialog writes an entry first, then runs the test's hook, and
 * mostly falls through to CDialog, so the log keeps the order of arrival even when a hook causes
 * further messages.
 */
#include "test_dialogs.h"

#include "platform/module_entry.h"

namespace test {
namespace {

constexpr DWORD kPopup = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// A page is a child window without a caption, and DS_CONTROL lets the tab key move between its
// controls and those of the dialog around it.
constexpr DWORD kPage = WS_CHILD | DS_CONTROL;

// The two optional flags after a control's size are enabled and visible: "true, false" hides OK in
// the second dialog, and a single "false" disables Cancel. The second page is the largest on
// purpose, 220 by 120, as the geometry test relies on its width. The pages share one edit id, so a
// test has to look the edit up through its page.
const std::vector<platform::DialogTemplate> kDialogs = {
    {kControlsDialog, L"Controls", 300, 200,
     {{IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 180, 50, 14},
      {IDCANCEL, WC_BUTTON, L"Cancel", WS_TABSTOP, 70, 180, 50, 14},
      {kSortedCombo, WC_COMBOBOX, L"", CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP, 10, 10, 80, 100},
      {kCombo, WC_COMBOBOX, L"", CBS_DROPDOWNLIST | WS_TABSTOP, 100, 10, 80, 100},
      {kList, WC_LISTVIEW, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP, 10, 30, 200, 60},
      {kTab, WC_TABCONTROL, L"", WS_TABSTOP, 10, 95, 200, 14},
      {kTrackbar, TRACKBAR_CLASS, L"", TBS_NOTICKS | WS_TABSTOP, 10, 115, 150, 12},
      {kUpDown, UPDOWN_CLASS, L"", UDS_ARROWKEYS, 165, 115, 12, 12},
      {kProgress, PROGRESS_CLASS, L"", 0, 10, 130, 150, 10},
      {kCheckBox, WC_BUTTON, L"Check", BS_AUTOCHECKBOX | WS_TABSTOP, 220, 30, 60, 10},
      {kRadioA, WC_BUTTON, L"A", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 220, 45, 60, 10},
      {kRadioB, WC_BUTTON, L"B", BS_AUTORADIOBUTTON, 220, 60, 60, 10},
      {kGroupBox, WC_BUTTON, L"Group", BS_GROUPBOX | WS_GROUP, 215, 25, 80, 50},
      {kNumberEdit, WC_EDIT, L"", ES_NUMBER | WS_TABSTOP, 10, 145, 50, 12},
      {kTextEdit, WC_EDIT, L"", WS_TABSTOP, 70, 145, 50, 12},
      {kLabel, WC_STATIC, L"Label", SS_LEFT, 130, 145, 50, 12},
      {kPushButton, WC_BUTTON, L"Push", WS_TABSTOP, 220, 80, 50, 14},
      {kDisabledButton, WC_BUTTON, L"Disabled", WS_TABSTOP, 220, 100, 50, 14, false}},
     kPopup},
    {kHiddenOkDialog, L"Hidden OK", 120, 60,
     {{IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 40, 50, 14, true, false},
      {IDCANCEL, WC_BUTTON, L"Cancel", WS_TABSTOP, 60, 40, 50, 14, false},
      {kNumberEdit, WC_EDIT, L"", ES_NUMBER | WS_TABSTOP, 5, 5, 50, 12}},
     kPopup},
    {kSheetDialog, L"Sheet", 300, 200,
     {{IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 180, 50, 14},
      {IDCANCEL, WC_BUTTON, L"Cancel", WS_TABSTOP, 70, 180, 50, 14},
      {kSheetFrame, WC_STATIC, L"Property Sheet", SS_LEFT, 10, 10, 280, 160, true, false}},
     kPopup},
    {kFirstPage, L"First", 200, 100, {{kPageEdit, WC_EDIT, L"", ES_NUMBER | WS_TABSTOP, 10, 10, 50, 12}}, kPage},
    {kSecondPage, L"Second", 220, 120, {{kPageEdit, WC_EDIT, L"", WS_TABSTOP, 10, 10, 50, 12}}, kPage},
    {kThirdPage, L"Third", 100, 50, {{kPageEdit, WC_EDIT, L"", WS_TABSTOP, 10, 10, 50, 12}}, kPage},
};

// Holds a pointer to the templates, not a copy; both have static storage and therefore last as
// long as the registration.
const platform::ModuleResources kResources{{}, {&kDialogs}};
platform::ResourceEntry resources(kResources);

}  // namespace

// The base runs first and transfers the data to the controls, so onInit sees them filled. The
// hook's result decides the focus: it returns FALSE when it has set the focus itself.
BOOL RecordingDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  Record("init");
  return onInit ? onInit() : TRUE;
}

void RecordingDialog::OnOK() {
  Record("OnOK");
  // The hook replaces the default, so the dialog stays open unless the hook ends it.
  if (onOK) onOK();
  else CDialog::OnOK();
}

void RecordingDialog::DoDataExchange(CDataExchange* dx) {
  // Called for both directions; the hook can tell them apart by dx->m_bSaveAndValidate.
  if (exchange) exchange(dx);
}

BOOL RecordingDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam), code = HIWORD(wParam);
  Record(CommandName(code) + " " + std::to_string(id));
  if (onCommand) onCommand(id, code);
  // The base still dispatches the command after the hook, so a click on OK logs "BN_CLICKED 1" and
  // then "OnOK".
  return CDialog::OnCommand(wParam, lParam);
}

BOOL RecordingDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  std::string entry = NotifyName(header->code) + " " + std::to_string(header->idFrom);
  // The larger structures start with an NMHDR, so lParam may be cast to one only after the code
  // has identified it. Selecting and focusing row 2 of the list gives "LVN_ITEMCHANGED 1003 row 2
  // 0->3".
  if (header->code == LVN_ITEMCHANGED) {
    auto* change = reinterpret_cast<NMLISTVIEW*>(lParam);
    entry += " row " + std::to_string(change->iItem) + " " + std::to_string(change->uOldState) + "->" +
             std::to_string(change->uNewState);
  }
  if (header->code == NM_CLICK) {
    auto* click = reinterpret_cast<NMITEMACTIVATE*>(lParam);
    entry += " cell " + std::to_string(click->iItem) + "," + std::to_string(click->iSubItem);
  }
  if (header->code == UDN_DELTAPOS) entry += " delta " + std::to_string(reinterpret_cast<NMUPDOWN*>(lParam)->iDelta);
  // Custom draw arrives with painting, so logging it would make the log depend on repaints; the
  // hook still receives it.
  if (header->code != NM_CUSTOMDRAW) Record(entry);
  // A handled notification stops here with the hook's result and does not reach the base.
  if (onNotify && onNotify(header, result)) return TRUE;
  return CDialog::OnNotify(wParam, lParam, result);
}

// Codes are unique only within a control class: 1 is named CBN_SELCHANGE whichever control sent
// it. An unlisted code keeps its number, such as "command 256".
std::string CommandName(int code) {
  switch (static_cast<UINT>(code)) {
    case BN_CLICKED: return "BN_CLICKED";
    case EN_CHANGE: return "EN_CHANGE";
    case CBN_SELCHANGE: return "CBN_SELCHANGE";
    case CBN_SELENDOK: return "CBN_SELENDOK";
    case CBN_SELENDCANCEL: return "CBN_SELENDCANCEL";
    case CBN_CLOSEUP: return "CBN_CLOSEUP";
    default: return "command " + std::to_string(code);
  }
}

// These codes are small negative numbers held unsigned, so an unlisted one prints large:
// NM_DBLCLK, which is -3, becomes "notify 4294967293".
std::string NotifyName(UINT code) {
  if (code == NM_CLICK) return "NM_CLICK";
  if (code == NM_SETFOCUS) return "NM_SETFOCUS";
  if (code == NM_CUSTOMDRAW) return "NM_CUSTOMDRAW";
  if (code == NM_RELEASEDCAPTURE) return "NM_RELEASEDCAPTURE";
  if (code == LVN_ITEMCHANGED) return "LVN_ITEMCHANGED";
  if (code == LVN_ENDSCROLL) return "LVN_ENDSCROLL";
  if (code == TCN_SELCHANGE) return "TCN_SELCHANGE";
  if (code == TCN_SELCHANGING) return "TCN_SELCHANGING";
  if (code == UDN_DELTAPOS) return "UDN_DELTAPOS";
  return "notify " + std::to_string(code);
}

}  // namespace test
