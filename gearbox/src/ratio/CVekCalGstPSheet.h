// The sheet of the speed-ratio set-up: the speed source, then the gears.
#pragma once

#include "CVekCalGstPGear.h"
#include "CVekCalGstPSpeed.h"
#include "CVekGeaSetupSheet.h"

class CVekCalGstPSheet : public CVekGeaSetupSheet {
 public:
  CVekCalGstPSheet();

  CVekCalGstPSpeed speedPage;
  CVekCalGstPGear gearPage;
};
