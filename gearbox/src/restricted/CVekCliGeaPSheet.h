// The sheet of the restricted potentiometer set-up: gears, and the switch levels when there is a
// lever switch input.
#pragma once

#include "restricted/CVekCliGeaPGear.h"
#include "restricted/CVekCliGeaPSwitch.h"
#include "setup/CVekGeaSetupSheet.h"

class CVekCliGeaPSheet : public CVekGeaSetupSheet {
 public:
  CVekCliGeaPSheet();

  BOOL OnInitDialog() override;

  CVekCliGeaPGear gearPage;
  CVekCliGeaPSwitch switchPage;
};
