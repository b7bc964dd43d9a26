#include "CVekCliGeaPSheet.h"

#include "CVekGeaSetupDialog.h"
#include "runtime/type_codes.h"

CVekCliGeaPSheet::CVekCliGeaPSheet() {
  AddPage(&gearPage);
  AddPage(&switchPage);
}

BOOL CVekCliGeaPSheet::OnInitDialog() {
  BOOL result = CVekGeaSetupSheet::OnInitDialog();
  if (gearPage.dialog->context->roleKind[kGearSwitch] & kKindAbsent) RemovePage(&switchPage);
  return result;
}
