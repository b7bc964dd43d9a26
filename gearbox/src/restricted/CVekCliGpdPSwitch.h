// The lever page of the restricted paddle-shift set-up (template 1031): the levels of an analog
// lever switch; the switch type cannot be changed.
#pragma once

#include "setup/CVekSwitchLevelsPage.h"

class CVekCliGpdPSwitch : public CVekSwitchLevelsPage {
 public:
  CVekCliGpdPSwitch();

  BOOL OnInitDialog() override;

 protected:
  DECLARE_MESSAGE_MAP()
};
