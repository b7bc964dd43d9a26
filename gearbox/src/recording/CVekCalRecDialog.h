// The recorder of a potentiometer gearbox: for each gear the mean gear position level over the
// sample, then the gear limits computed from the means.
#pragma once

#include "recording/CVekGeaRecorder.h"

// The controls of the recorders' template 1016 (the speed-ratio recorder uses it too).
extern const RecorderControls kGearRecordingControls;

class CVekCalRecDialog : public CVekGeaRecorder {
 public:
  CVekCalRecDialog(CWnd* parent, CVekGeaSetupDialog* setup, const CString& caption);

  BOOL OnInitDialog() override;
  void OnHostTick() override;

 protected:
  // A recorder of the same samples on another template (the paddle-shift recorder).
  CVekCalRecDialog(UINT templateId, const RecorderControls& controls, CWnd* parent, CVekGeaSetupDialog* setup,
                   const CString& caption);

  void OnRecordAndNext();
  void ComputeResult() override;

  std::uint32_t sum = 0;
  std::int32_t sampleCount = 0;

  DECLARE_MESSAGE_MAP()
};

// The recorder of the restricted potentiometer set-up, which records exactly as its twin.
class CVekCliRecDialog : public CVekCalRecDialog {
 public:
  using CVekCalRecDialog::CVekCalRecDialog;
};
