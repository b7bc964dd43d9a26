/*
 * Adds both pages, then drops the lever page when its input is absent.
 */
#include "restricted/CVekCliGpdPSheet.h"

#include "runtime/type_codes.h"
#include "setup/CVekGeaSetupDialog.h"

CVekCliGpdPSheet::CVekCliGpdPSheet() {
  AddPage(&gearPage);
  AddPage(&leverPage);
}

BOOL CVekCliGpdPSheet::OnInitDialog() {
  BOOL result = CVekGeaSetupSheet::OnInitDialog();
  // After the base call, which sets gearPage.dialog.
  if (gearPage.dialog->context->roleKind[kGearSwitch] & kKindAbsent) RemovePage(&leverPage);
  return result;
}
