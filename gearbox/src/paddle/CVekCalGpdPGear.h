// The gear page of the paddle-shift set-up (template 1023): the gear count, and for each gear its
// name, its low and high position limits and its speed ratio; "Record gears" measures the
// limits. The whole gear list is checked before the page is left and before a recording.
#pragma once

#include "setup/CVekRatioGearPage.h"

class CVekCalGpdPGear : public CVekRatioGearPage {
 public:
  CVekCalGpdPGear();

  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;

  // -1 when the gears are consistent, else the error code, with the focus on what to correct.
  int CheckGears();

 protected:
  void OnRecordGears();

  DECLARE_MESSAGE_MAP()
};
