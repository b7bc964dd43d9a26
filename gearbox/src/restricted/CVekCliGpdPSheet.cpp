#include "CVekCliGpdPSheet.h"

#include "CVekGeaSetupDialog.h"
#include "runtime/type_codes.h"

CVekCliGpdPSheet::CVekCliGpdPSheet() {
  AddPage(&gearPage);
  AddPage(&leverPage);
}

BOOL CVekCliGpdPSheet::OnInitDialog() {
  BOOL result = CVekGeaSetupSheet::OnInitDialog();
  if (gearPage.dialog->context->roleKind[kGearSwitch] & kKindAbsent) RemovePage(&leverPage);
  return result;
}
