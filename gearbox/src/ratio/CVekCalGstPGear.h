// The gear page of the speed-ratio set-up (template 1020): the gear count, each gear's name and
// speed ratio, the tolerance of the ratios and the two acceptance delays; "Record gears" measures
// the ratios and the tolerance.
#pragma once

#include "setup/CVekRatioGearPage.h"

class CVekCalGstPGear : public CVekRatioGearPage {
 public:
  CVekCalGstPGear();

  int newPositionTime = 0;  // ms, word 20 (edit 1164)
  int leaveGearTime = 0;    // ms, word 21 (edit 1166)
  CColorStatic toleranceValue;

  // The delays stored, then the gear list checked: -1, or a code of the speed-ratio table + 1.
  // Before a recording a forward gear may still have ratio 0.
  int CheckRatioGears(bool recording);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void PostNcDestroy() override;
  BOOL OnKillActive() override;

  void OnToleranceStep(NMHDR* notice, LRESULT* result);
  void OnRecordGears();

  DECLARE_MESSAGE_MAP()

 private:
  void ShowTolerance();
};
