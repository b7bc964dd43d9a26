/*
 * Records one engine-to-tailshaft speed ratio per gear. A click empties the sample and starts the
 * clock, each host tick then adds one pair of speeds, and the tick that finds the time used up
 * hands the ratio to FinishGear. A zero or -1 speed aborts the whole recording.
 */
#include "recording/CVekCalRatDialog.h"

#include "config/GearboxConfig.h"
#include "platform/msgbox.h"
#include "recording/CVekCalRecDialog.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup/GearTexts.h"
#include "setup_resource.h"
#include "setup_strings.h"

namespace {

// The live speeds in the order of the speed source bits 0x04 .. 0x40 of word 16.
constexpr std::int32_t CVekGeaContext::*kSpeeds[] = {&CVekGeaContext::vehicleSpeed, &CVekGeaContext::leftFrontSpeed,
                                                     &CVekGeaContext::rightFrontSpeed, &CVekGeaContext::leftRearSpeed,
                                                     &CVekGeaContext::rightRearSpeed};

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalRatDialog, CVekGeaRecorder)
  ON_BN_CLICKED(IDC_REC_NEXT, OnRecordAndNext)
END_MESSAGE_MAP()

CVekCalRatDialog::CVekCalRatDialog(CWnd* parent, CVekGeaSetupDialog* setup, const CString& caption)
    : CVekGeaRecorder(IDD_GEAR_RECORDING, kGearRecordingControls, parent, setup, caption) {}

BOOL CVekCalRatDialog::OnInitDialog() {
  CVekGeaRecorder::OnInitDialog();
  if (GearName(0) == cfg::kNeutral) currentGear = 1;  // the neutral gear has no ratio to record
  ShowFirstGear();
  return FALSE;
}

void CVekCalRatDialog::OnRecordAndNext() {
  if (sampling) return;
  sample = RatioSample();
  ShowValue(FormatRatio(0));
  StartSample();
}

std::int32_t CVekCalRatDialog::TailshaftSpeed() const {
  const std::uint16_t sources = Edited()[cfg::kOptions];
  // The lowest set bit wins. Without a source the result is 0, which RatioSample::Add refuses, so
  // the recording ends at its first tick.
  for (std::size_t s = 0; s < std::size(kSpeeds); ++s)
    if (sources & (cfg::kFirstSpeedSource << s)) return Context().*kSpeeds[s];
  return 0;
}

void CVekCalRatDialog::OnHostTick() {
  if (!sampling) return;
  if (!sample.Add(TailshaftSpeed(), Context().engineSpeed)) {
    // Stopped before the message box, so that ticks arriving while it is open return at once.
    sampling = 0;
    AfxMessageBox(strings::kVehicleOrEngineStopped, MB_ICONERROR | MB_OK);
    return EndRecording(IDCANCEL);
  }
  // Ratio divides by the summed speed, so it may only follow a successful Add. Sums of 3000 engine
  // and 1500 tailshaft give 3000 * 2048 / 1500 = 4096.
  const std::uint32_t ratio = sample.Ratio();
  if (StillSampling()) return ShowValue(FormatRatio(ratio));
  FinishGear(ratio, true);
}

// The recorded list has no entry for neutral; ComputeGearRatios shifts the later ones, so with
// neutral at index 1 the second value goes to gear index 2.
void CVekCalRatDialog::ComputeResult() { ComputeGearRatios(Edited(), recorded); }
