// The sheet of the potentiometer set-up: gears, shift timing, lever switch, upshift and downshift
// interventions; without a lever switch input only the gear page.
#pragma once

#include "potentiometer/CVekCalGeaPAll.h"
#include "potentiometer/CVekCalGeaPGear.h"
#include "potentiometer/CVekCalGeaPShift.h"
#include "potentiometer/CVekCalGeaPSwitch.h"
#include "potentiometer/CVekCalGeaPThr.h"
#include "setup/CVekGeaSetupSheet.h"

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
