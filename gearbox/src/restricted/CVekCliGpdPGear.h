// The gear page of the restricted paddle-shift set-up (template 1030): for each existing gear its
// low and high position limits and its speed ratio; the gear count and names cannot be changed.
// The limits and ratios of every gear are checked before the page is left and before a recording.
#pragma once

#include "setup/CVekRatioGearPage.h"

class CVekCliGpdPGear : public CVekRatioGearPage {
 public:
  CVekCliGpdPGear();

  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;

  // -1 when the limits and ratios are consistent, else the error code, with the focus on what to
  // correct.
  int CheckRestrictedGears();

 protected:
  void OnRecordGears();

  DECLARE_MESSAGE_MAP()
};
