/*
 * Adds valve control to the position recorder, whose sampling it reuses unchanged. Opening the
 * dialog writes a released command and waits for the machine's answer, which arrives through
 * RefreshValveButtons and may enable the two buttons. From then on a press writes the valve's
 * command and letting go writes released. Both ways of closing write the off command first.
 */
#include "recording/CVekCalRpdDialog.h"

#include "core/CVekGeaContext.h"
#include "paddle/ValveCommand.h"
#include "paddle_resource.h"
#include "platform/controls.h"
#include "setup_variants.h"

namespace {
const RecorderControls kControls{IDC_RPD_GEAR_NAME, IDC_RPD_NEXT, IDC_RPD_VALUE,
                                 IDC_RPD_PROGRESS,  IDC_RPD_HELP, strings::kPaddleRecordingHelp};
}  // namespace

// The record button has another id on this template, so the inherited handler needs its own entry
// here.
BEGIN_MESSAGE_MAP(CVekCalRpdDialog, CVekCalRecDialog)
ON_BN_CLICKED(IDC_RPD_NEXT, OnRecordAndNext)
ON_CONTROL(PushButtonPressed, IDC_RPD_UP_VALVE, OnUpValvePress)
ON_CONTROL(PushButtonPressed, IDC_RPD_DOWN_VALVE, OnDownValvePress)
ON_CONTROL(PushButtonReleased, IDC_RPD_UP_VALVE, OnValveRelease)
ON_CONTROL(PushButtonReleased, IDC_RPD_DOWN_VALVE, OnValveRelease)
END_MESSAGE_MAP()

CVekCalRpdDialog::CVekCalRpdDialog(CWnd* parent, CVekGeaSetupDialog* setup, const CString& caption)
    : CVekCalRecDialog(IDD_PADDLE_RECORDING, kControls, parent, setup, caption) {}

// The valve buttons stay disabled until the machine answers that the valves may be driven.
BOOL CVekCalRpdDialog::OnInitDialog() {
  CVekCalRecDialog::OnInitDialog();
  // Subclassing routes the mouse messages through CPushButton; without it the parent would get no
  // pressed or released notices.
  upButton.SubclassDlgItem(IDC_RPD_UP_VALVE, this);
  downButton.SubclassDlgItem(IDC_RPD_DOWN_VALVE, this);
  upButton.EnableWindow(FALSE);
  downButton.EnableWindow(FALSE);
  // Set before the command is written, so that an answer to it finds the dialog waiting.
  waitingForValves = 1;
  SendValveCommand(valve::kReleased);
  return FALSE;
}

void CVekCalRpdDialog::SendValveCommand(std::int32_t command) {
  valveState = command;
  WriteValveCommand(Context(), command);
}

// Only the first answer counts: one that forbids the valves leaves the buttons disabled for good.
void CVekCalRpdDialog::RefreshValveButtons() {
  valveState = Context().valveTestValue;
  if (waitingForValves != 1 || !(valveState & (valve::kMayDrive | valve::kAnswered))) return;
  waitingForValves = 0;
  if (!(valveState & valve::kMayDrive)) return;
  upButton.EnableWindow(TRUE);
  downButton.EnableWindow(TRUE);
}

void CVekCalRpdDialog::OnUpValvePress() { SendValveCommand(valve::kUp); }
void CVekCalRpdDialog::OnDownValvePress() { SendValveCommand(valve::kDown); }
void CVekCalRpdDialog::OnValveRelease() { SendValveCommand(valve::kReleased); }

// Posting IDOK or IDCANCEL as a command reaches OnOK or OnCancel below, so the valves are switched
// off on this path too.
void CVekCalRpdDialog::EndRecording(int result) { PostMessage(WM_COMMAND, static_cast<WPARAM>(result)); }

void CVekCalRpdDialog::OnOK() {
  // Checked before the off command, so that Enter during a recording does not end the valve test
  // while the dialog stays open.
  if (!done) return;
  SendValveCommand(valve::kOff);
  CVekCalRecDialog::OnOK();
}

void CVekCalRpdDialog::OnCancel() {
  SendValveCommand(valve::kOff);
  CVekCalRecDialog::OnCancel();
}
