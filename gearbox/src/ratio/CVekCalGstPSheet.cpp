/*
 * Adds the speed page before the gear page, which fixes their order.
 */
#include "ratio/CVekCalGstPSheet.h"

CVekCalGstPSheet::CVekCalGstPSheet() {
  AddPage(&speedPage);
  AddPage(&gearPage);
}
