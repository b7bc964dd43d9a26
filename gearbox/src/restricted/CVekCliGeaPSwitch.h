// The switch page of the restricted potentiometer set-up (template 1018): the levels of an analog
// lever switch; the switch type cannot be changed.
#pragma once

#include "setup/CVekSwitchLevelsPage.h"

class CVekCliGeaPSwitch : public CVekSwitchLevelsPage {
 public:
  CVekCliGeaPSwitch();

  BOOL OnInitDialog() override;

 protected:
  DECLARE_MESSAGE_MAP()
};
