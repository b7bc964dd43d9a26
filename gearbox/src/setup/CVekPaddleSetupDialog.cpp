/*
 * Builds the edited map once in the constructor and later applies the last throttle rule to that
 * same copy; the recorder calls do nothing while no recorder is open.
 */
#include "setup/CVekPaddleSetupDialog.h"

#include "paddle_resource.h"
#include "recording/CVekCalRpdDialog.h"
#include "setup/PaddleSetupMap.h"

CVekPaddleSetupDialog::CVekPaddleSetupDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption,
                                             const std::vector<std::uint16_t>& source,
                                             std::uint16_t autoUpshiftAccelerator)
    : CVekGeaSetupDialog(IDD_PADDLE_SETUP, IDC_GPD_SHEET_FRAME, parent, ctx, caption) {
  edited = PaddleSetupMap(*context, source, autoUpshiftAccelerator);
}

void CVekPaddleSetupDialog::ApplyFinalRules() { ApplyPaddleFinalRules(*context, edited); }

void CVekPaddleSetupDialog::CloseRecorder() {
  // PostMessage returns at once, so the recorder still exists when this call ends and cancels
  // later from its message loop.
  if (recorder) recorder->PostMessage(WM_COMMAND, IDCANCEL);
}

// The recorders of these dialogs are paddle-shift recorders.
void CVekPaddleSetupDialog::RefreshValveButtons() {
  if (recorder) static_cast<CVekCalRpdDialog*>(recorder)->RefreshValveButtons();
}
