// The sheet of the paddle-shift set-up: gears, wait time, lever, mid neutral, downshift, upshift
// and compressor; without a lever switch input no lever page, without a compressor pressure
// input no compressor page.
#pragma once

#include "paddle/CVekCalGpdCompr.h"
#include "paddle/CVekCalGpdMidntr.h"
#include "paddle/CVekCalGpdPGear.h"
#include "paddle/CVekCalGpdPShift.h"
#include "paddle/CVekCalGpdPSwitch.h"
#include "paddle/CVekCalGpdShidn.h"
#include "paddle/CVekCalGpdShiup.h"
#include "setup/CVekGeaSetupSheet.h"

class CVekCalGpdPSheet : public CVekGeaSetupSheet {
 public:
  CVekCalGpdPSheet();

  BOOL OnInitDialog() override;

  CVekCalGpdPGear gearPage;
  CVekCalGpdPShift shiftPage;
  CVekCalGpdPSwitch leverPage;
  CVekCalGpdMidntr midNeutralPage;
  CVekCalGpdShidn downshiftPage;
  CVekCalGpdShiup upshiftPage;
  CVekCalGpdCompr compressorPage;
};
