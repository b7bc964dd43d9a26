/*
 * Records one mean position level per gear. The click takes the first sample, and host ticks add
 * to the running sum until StillSampling reports the time used up; the mean then goes to
 * FinishGear. After the last gear the means become low and high limits. A mean above the highest
 * level aborts the recording.
 */
#include "recording/CVekCalRecDialog.h"

#include "platform/msgbox.h"
#include "recording/GearRecording.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup/SetupMap.h"
#include "setup_resource.h"
#include "setup_strings.h"

namespace {

constexpr std::uint32_t kHighestLevel = 5000;  // mV: a potentiometer never gives more than 5 volts

CString Decimal(std::uint32_t value) {
  CString text;
  text.Format(L"%u", value);
  return text;
}

}  // namespace

const RecorderControls kGearRecordingControls{IDC_REC_GEAR_NAME, IDC_REC_NEXT, IDC_REC_VALUE,
                                              IDC_REC_PROGRESS,  IDC_REC_HELP, strings::kPositionRecordingHelp};

BEGIN_MESSAGE_MAP(CVekCalRecDialog, CVekGeaRecorder)
  ON_BN_CLICKED(IDC_REC_NEXT, OnRecordAndNext)
END_MESSAGE_MAP()

CVekCalRecDialog::CVekCalRecDialog(CWnd* parent, CVekGeaSetupDialog* setup, const CString& caption)
    : CVekCalRecDialog(IDD_GEAR_RECORDING, kGearRecordingControls, parent, setup, caption) {}

CVekCalRecDialog::CVekCalRecDialog(UINT templateId, const RecorderControls& controls, CWnd* parent,
                                   CVekGeaSetupDialog* setup, const CString& caption)
    : CVekGeaRecorder(templateId, controls, parent, setup, caption) {}

BOOL CVekCalRecDialog::OnInitDialog() {
  CVekGeaRecorder::OnInitDialog();
  ShowFirstGear();
  // FALSE keeps the focus that ShowFirstGear gave to the record button.
  return FALSE;
}

void CVekCalRecDialog::OnRecordAndNext() {
  if (sampling) return;
  sum = static_cast<std::uint32_t>(Context().positionLevel);
  // The level at the click counts as a sample, so the divisor is never 0. A click at 2400 and a
  // tick at 2500 give 4900 / 2 = 2450.
  sampleCount = 1;
  ShowValue(Decimal(sum));
  StartSample();
}

void CVekCalRecDialog::OnHostTick() {
  if (!sampling) return;
  sum += static_cast<std::uint32_t>(Context().positionLevel);
  ++sampleCount;
  const std::uint32_t mean = sum / static_cast<std::uint32_t>(sampleCount);
  if (mean > kHighestLevel) {
    // Stopped before the message: ticks during it take no more samples.
    sampling = 0;
    AfxMessageBox(strings::kPositionAbove5Volts, MB_ICONERROR | MB_OK);
    return EndRecording(IDCANCEL);
  }
  if (StillSampling()) return ShowValue(Decimal(mean));
  // Neutral is not skipped: it has a lever position, and ComputeGearLimits matches means to gears
  // by index.
  FinishGear(mean, false);
}

void CVekCalRecDialog::ComputeResult() {
  // Limits lie 40 % of the way to the neighbouring mean, clamped to this range: means 1000 and
  // 2000 give 600..1400 and 1600..2400.
  const ValueRange range = SetupRange(Context(), kGearPosition);
  ComputeGearLimits(Edited(), recorded, range.minimum, range.maximum);
}
