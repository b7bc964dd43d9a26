// The sheet of the speed-ratio set-up: the speed source, then the gears.
#pragma once

#include "ratio/CVekCalGstPGear.h"
#include "ratio/CVekCalGstPSpeed.h"
#include "setup/CVekGeaSetupSheet.h"

class CVekCalGstPSheet : public CVekGeaSetupSheet {
 public:
  CVekCalGstPSheet();

  CVekCalGstPSpeed speedPage;
  CVekCalGstPGear gearPage;
};
