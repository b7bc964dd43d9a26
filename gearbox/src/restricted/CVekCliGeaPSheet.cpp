/*
 * Adds both pages, then drops the switch page when its input is absent.
 */
#include "restricted/CVekCliGeaPSheet.h"

#include "runtime/type_codes.h"
#include "setup/CVekGeaSetupDialog.h"

CVekCliGeaPSheet::CVekCliGeaPSheet() {
  AddPage(&gearPage);
  AddPage(&switchPage);
}

BOOL CVekCliGeaPSheet::OnInitDialog() {
  BOOL result = CVekGeaSetupSheet::OnInitDialog();
  // After the base call, which sets gearPage.dialog.
  if (gearPage.dialog->context->roleKind[kGearSwitch] & kKindAbsent) RemovePage(&switchPage);
  return result;
}
