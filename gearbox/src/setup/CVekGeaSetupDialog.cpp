/*
 * Runs a set-up dialog from embedding its sheet to writing the edited map. OnInitDialog creates
 * every page before validation is switched on; OnOK then leaves each page, applies the final rules
 * and writes only for a setting action. A recorder runs modally inside RunRecorder, so closing it
 * from here only ends its loop, and RunRecorder clears the pointer.
 */
#include "setup/CVekGeaSetupDialog.h"

#include "platform/msgbox.h"
#include "runtime/ActionRun.h"
#include "runtime/context_help.h"

BEGIN_MESSAGE_MAP(CVekGeaSetupDialog, CDialog)
  ON_WM_HELPINFO()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CVekGeaSetupDialog::CVekGeaSetupDialog(UINT templateId, int frameId, CWnd* parent, CVekGeaContext* ctx,
                                       const CString& caption)
    : CDialog(templateId, parent), context(ctx), title(caption), frameId_(frameId) {}

BOOL CVekGeaSetupDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(title);
  CPropertySheet& sheet = Sheet();
  bool embedded = sheet.Create(this, WS_CHILD | WS_VISIBLE, 0) != FALSE;
  if (embedded) {
    // Tab then enters the pages.
    sheet.ModifyStyle(0, WS_TABSTOP);
    sheet.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    embedded = EmbedSheet(frameId_) != 0;
  }
  // Set only after EmbedSheet has activated every page, so that no page validates during that
  // round.
  if (embedded) initialized = 1;
  else EndDialog(IDCANCEL);
  return TRUE;
}

int CVekGeaSetupDialog::EmbedSheet(int frameId) {
  CPropertySheet& sheet = Sheet();
  CRect frame, sheetRect, tabRect;
  GetDlgItem(frameId)->GetWindowRect(&frame);
  ScreenToClient(&frame);
  CTabCtrl* tab = sheet.GetTabControl();
  if (!tab) return 0;
  // Both rectangles are taken before the sheet moves, because their difference is the margin to
  // keep: frame 400 wide, sheet 420 and tab control 410 give a tab control of 390.
  sheet.GetWindowRect(&sheetRect);
  tab->GetWindowRect(&tabRect);
  sheet.MoveWindow(&frame, TRUE);
  tab->SetWindowPos(nullptr, 0, 0, frame.Width() + tabRect.Width() - sheetRect.Width(),
                    frame.Height() + tabRect.Height() - sheetRect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const int active = sheet.GetActiveIndex();
  for (int page = 0; page < sheet.GetPageCount(); ++page) sheet.SetActivePage(page);
  sheet.SetActivePage(active);
  return 1;
}

bool CVekGeaSetupDialog::LeaveEveryPage() {
  CPropertySheet& sheet = Sheet();
  const int count = sheet.GetPageCount(), start = sheet.GetActiveIndex();
  // A sheet of one page is left by validating that page itself.
  if (count == 1) return sheet.GetActivePage()->OnKillActive() != FALSE;
  // The last step returns to the starting page, so that every page has been left: with three pages
  // and page 1 active the order is 2, 0, 1.
  for (int step = 1; step <= count; ++step)
    if (!sheet.SetActivePage((start + step) % count)) return false;
  return true;
}

void CVekGeaSetupDialog::OnOK() {
  if (!LeaveEveryPage()) return;
  ApplyFinalRules();
  // Without this state bit the edits are dropped, yet the dialog still ends with IDOK.
  if (context->stateWord & state::kSettingAction) WriteEdited();
  EndDialog(IDOK);
}

// A failed write has been reported by the host access; the action ends, nothing is sent.
void CVekGeaSetupDialog::WriteEdited() {
  // An unchanged map ends the action without a write and without kActionWrote.
  if (edited == context->gearboxMap) {
    context->actionInProgress = 0;
  } else if (WriteDataWords(*context, context->gearboxMapName, edited)) {
    context->stateWord |= state::kActionWrote;
    context->actionInProgress = 0;
  } else {
    run->End(*context);
  }
}

BOOL CVekGeaSetupDialog::OnHelpInfo(HELPINFO* info) {
  ShowHelpPopup(m_hWnd, HelpText(info->iCtrlId), *info);
  return TRUE;
}

void CVekGeaSetupDialog::CloseRecorder() {
  if (recorder) recorder->EndDialog(IDCANCEL);
}

void CVekGeaSetupDialog::AbortRecording() {
  if (!recorder) return;
  AfxMessageBox(strings::kConnectionSwitchedOff, MB_ICONERROR | MB_OK);
  CloseRecorder();
}

bool CVekGeaSetupDialog::MachineConnected() {
  std::int32_t connection = -1;
  // A successful read that yields -1 still counts as disconnected.
  if (context->machine >= CVekGeaContext::kFirstRealMachine && ReadMachineState(*context, connection) &&
      connection != -1)
    return true;
  AfxMessageBox(strings::kConnectionSwitchedOff, MB_ICONERROR | MB_OK);
  return false;
}

void CVekGeaSetupDialog::OnDestroy() {
  CDialog::OnDestroy();
  CloseRecorder();
}
