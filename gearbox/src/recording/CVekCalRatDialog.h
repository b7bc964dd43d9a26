// The recorder of a speed-ratio gearbox: for each gear but the neutral one the ratio between the
// engine speed and the tailshaft speed over the sample, then the ratios and their tolerance.
#pragma once

#include "recording/CVekGeaRecorder.h"
#include "recording/GearRecording.h"

class CVekCalRatDialog : public CVekGeaRecorder {
 public:
  CVekCalRatDialog(CWnd* parent, CVekGeaSetupDialog* setup, const CString& caption);

  BOOL OnInitDialog() override;
  void OnHostTick() override;

 protected:
  void OnRecordAndNext();
  void ComputeResult() override;
  // The live speed of the tailshaft speed source that word 16 selects (the first one set).
  std::int32_t TailshaftSpeed() const;

  RatioSample sample;

  DECLARE_MESSAGE_MAP()
};
