/*
 * Carries a recorder from gear to gear while the derived class does the sampling. ShowFirstGear
 * prepares the dialog, StartSample notes the host time, and StillSampling is asked at each tick
 * until the time is used up. FinishGear then stores the value and either waits for the next gear
 * or computes the result and ends. Derived classes must test the sampling flag themselves, as it
 * separates waiting from measuring.
 */
#include "recording/CVekGeaRecorder.h"

#include "config/GearboxConfig.h"
#include "platform/controls.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup/GearTexts.h"
#include "setup_strings.h"

CVekGeaRecorder::CVekGeaRecorder(UINT templateId, const RecorderControls& controls, CWnd* parent,
                                 CVekGeaSetupDialog* setup, const CString& caption)
    : CDialog(templateId, parent),
      title(caption),
      setupDialog(setup),
      gearCount(static_cast<std::uint32_t>(GearboxConfig(setup->edited).GearCount())),
      controls_(controls) {}

// A reference into the set-up dialog's own map, so that dialog must outlive the recorder and
// ComputeResult changes its words directly.
std::vector<std::uint16_t>& CVekGeaRecorder::Edited() const { return setupDialog->edited; }

CVekGeaContext& CVekGeaRecorder::Context() const { return *setupDialog->context; }

std::uint16_t CVekGeaRecorder::GearName(std::int32_t gear) const { return GearboxConfig(Edited()).GearAt(gear).name; }

void CVekGeaRecorder::ShowFirstGear() {
  SetWindowText(title);
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  SetDlgItemText(controls_.help, LoadResString(controls_.helpText));
  ShowWaiting();
  auto* progress = static_cast<CProgressCtrl*>(GetDlgItem(controls_.progress));
  progress->SetRange32(0, static_cast<int>(kSampleTime));
  progress->SetPos(0);
  GotoDlgCtrl(GetDlgItem(controls_.recordButton));
}

void CVekGeaRecorder::ShowWaiting() {
  SetDlgItemText(controls_.value, LoadResString(strings::kWaitingToRecord));
  SetDlgItemText(controls_.gearName, FormatGearName(GearName(currentGear)));
}

void CVekGeaRecorder::StartSample() {
  ReadMachineInt10023(Context(), startTime);
  sampling = 1;
}

bool CVekGeaRecorder::StillSampling() {
  // Preset to the start, so elapsed is 0 if the read leaves it unchanged.
  std::int32_t now = startTime;
  ReadMachineInt10023(Context(), now);
  // Unsigned subtraction stays right when the clock wraps: from 2147483647 to -2147483648 is 1 ms.
  const auto elapsed = static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(startTime);
  if (elapsed >= kSampleTime) return false;
  static_cast<CProgressCtrl*>(GetDlgItem(controls_.progress))->SetPos(static_cast<int>(elapsed));
  return true;
}

void CVekGeaRecorder::ShowValue(const CString& text) { SetDlgItemText(controls_.value, text); }

void CVekGeaRecorder::FinishGear(std::uint32_t value, bool skipNeutral) {
  sampling = 0;
  static_cast<CProgressCtrl*>(GetDlgItem(controls_.progress))->SetPos(0);
  recorded.push_back(value);
  ++currentGear;
  // The bound is tested before the name is read. With gears 1, N, 2, finishing index 0 moves on to
  // index 2.
  if (skipNeutral && static_cast<std::uint32_t>(currentGear) < gearCount && GearName(currentGear) == cfg::kNeutral)
    ++currentGear;
  if (static_cast<std::uint32_t>(currentGear) < gearCount) return ShowWaiting();
  // The result must be in the map and done set before EndRecording, because OnOK refuses to close
  // while done is 0.
  ComputeResult();
  done = 1;
  EndRecording(IDOK);
}

void CVekGeaRecorder::EndRecording(int result) { EndDialog(result); }

void CVekGeaRecorder::OnOK() {
  if (done) CDialog::OnOK();
}
