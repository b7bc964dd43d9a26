/*
 * Adds the seven pages in tab order, then removes those whose input is absent.
 */
#include "paddle/CVekCalGpdPSheet.h"

#include "runtime/type_codes.h"
#include "setup/CVekGeaSetupDialog.h"

CVekCalGpdPSheet::CVekCalGpdPSheet() {
  AddPage(&gearPage);
  AddPage(&shiftPage);
  AddPage(&leverPage);
  AddPage(&midNeutralPage);
  AddPage(&downshiftPage);
  AddPage(&upshiftPage);
  AddPage(&compressorPage);
}

BOOL CVekCalGpdPSheet::OnInitDialog() {
  BOOL result = CVekGeaSetupSheet::OnInitDialog();
  // The context is reached through the gear page, so its dialog pointer must be set before the
  // sheet opens.
  const CVekGeaContext& ctx = *gearPage.dialog->context;
  if (ctx.roleKind[kGearSwitch] & kKindAbsent) RemovePage(&leverPage);
  if (ctx.roleKind[kCompressorPressure] & kKindAbsent) RemovePage(&compressorPage);
  return result;
}
