// The gear page of the restricted potentiometer set-up (template 1017): for each existing gear
// its low and high position limits; the gear count and names cannot be changed. A gear whose high
// limit is below its low limit cannot be left.
#pragma once

#include "setup/CVekGearListPage.h"

class CVekCliGeaPGear : public CVekGearListPage {
 public:
  CVekCliGeaPGear();

  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;

 protected:
  void OnRecordGears();

  DECLARE_MESSAGE_MAP()
};
