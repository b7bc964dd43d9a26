// The recorder of a potentiometer gearbox: for each gear the mean gear position level over the
// sample, then the gear limits computed from the means.
#pragma once

#include "CVekGeaRecorder.h"

class CVekCalRecDialog : public CVekGeaRecorder {
 public:
  CVekCalRecDialog(CWnd* parent, CVekGeaSetupDialog* setup, const CString& caption);

  BOOL OnInitDialog() override;
  void OnHostTick() override;

 protected:
  void OnRecordAndNext();
  void ComputeResult() override;

  std::uint32_t sum = 0;
  std::int32_t sampleCount = 0;

  DECLARE_MESSAGE_MAP()
};
