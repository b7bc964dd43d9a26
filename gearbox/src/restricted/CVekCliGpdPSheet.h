// The sheet of the restricted paddle-shift set-up: gears, and the lever when there is a lever
// switch input.
#pragma once

#include "CVekCliGpdPGear.h"
#include "CVekCliGpdPSwitch.h"
#include "CVekGeaSetupSheet.h"

class CVekCliGpdPSheet : public CVekGeaSetupSheet {
 public:
  CVekCliGpdPSheet();

  BOOL OnInitDialog() override;

  CVekCliGpdPGear gearPage;
  CVekCliGpdPSwitch leverPage;
};
