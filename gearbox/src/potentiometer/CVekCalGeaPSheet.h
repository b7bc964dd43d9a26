// The sheet of the potentiometer set-up: gears, shift timing, lever switch, upshift and downshift
// interventions; without a lever switch input only the gear page.
#pragma once

#include "CVekCalGeaPAll.h"
#include "CVekCalGeaPGear.h"
#include "CVekCalGeaPShift.h"
#include "CVekCalGeaPSwitch.h"
#include "CVekCalGeaPThr.h"
#include "CVekGeaSetupSheet.h"

class CVekCalGeaPSheet : public CVekGeaSetupSheet {
 public:
  CVekCalGeaPSheet();

  BOOL OnInitDialog() override;

  CVekCalGeaPGear gearPage;
  CVekCalGeaPShift shiftPage;
  CVekCalGeaPSwitch switchPage;
  CVekCalGeaPAll upshiftPage;
  CVekCalGeaPThr downshiftPage;
};
