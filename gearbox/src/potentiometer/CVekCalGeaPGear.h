// The gear page of the potentiometer set-up (template 1008): the gear count, and for each gear
// its name and its low and high position limits; "Record gears" measures them. A gear whose high
// limit is below its low limit cannot be left.
#pragma once

#include "setup/CVekGearListPage.h"

class CVekCalGeaPGear : public CVekGearListPage {
 public:
  CVekCalGeaPGear();

  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;

 protected:
  void OnGearCountChosen();
  void OnRecordGears();

  DECLARE_MESSAGE_MAP()
};
