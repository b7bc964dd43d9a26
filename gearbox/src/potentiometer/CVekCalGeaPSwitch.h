// The switch page of the potentiometer set-up (template 1012): the lever switch type and the
// levels of an analog switch.
#pragma once

#include "setup/CVekSwitchLevelsPage.h"

class CVekCalGeaPSwitch : public CVekSwitchLevelsPage {
 public:
  CVekCalGeaPSwitch();

  BOOL OnInitDialog() override;

 protected:
  DECLARE_MESSAGE_MAP()
};
