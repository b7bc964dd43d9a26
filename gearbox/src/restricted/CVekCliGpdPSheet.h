// The sheet of the restricted paddle-shift set-up: gears, and the lever when there is a lever
// switch input.
#pragma once

#include "restricted/CVekCliGpdPGear.h"
#include "restricted/CVekCliGpdPSwitch.h"
#include "setup/CVekGeaSetupSheet.h"

class CVekCliGpdPSheet : public CVekGeaSetupSheet {
 public:
  CVekCliGpdPSheet();

  BOOL OnInitDialog() override;

  CVekCliGpdPGear gearPage;
  CVekCliGpdPSwitch leverPage;
};
