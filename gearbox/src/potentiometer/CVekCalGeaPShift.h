// The shift page of the potentiometer set-up (template 1011): the gap time after a shift and the
// engine speed and accelerator thresholds of the interventions, written to the edited map when
// the page is left with values in range.
#pragma once

#include "setup/CVekGeaSetupPage.h"

class CVekCalGeaPShift : public CVekGeaSetupPage {
 public:
  CVekCalGeaPShift();

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;

 protected:
  int gapTime = 0;           // ms, word 12
  int downshiftMinSpeed = 0; // rpm, word 13
  int upshiftMinSpeed = 0;   // rpm, word 14
  int minAccelerator = 0;    // word 15
};
