// The sheet of the paddle-shift set-up: gears, wait time, lever, mid neutral, downshift, upshift
// and compressor; without a lever switch input no lever page, without a compressor pressure
// input no compressor page.
#pragma once

#include "CVekCalGpdCompr.h"
#include "CVekCalGpdMidntr.h"
#include "CVekCalGpdPGear.h"
#include "CVekCalGpdPShift.h"
#include "CVekCalGpdPSwitch.h"
#include "CVekCalGpdShidn.h"
#include "CVekCalGpdShiup.h"
#include "CVekGeaSetupSheet.h"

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
