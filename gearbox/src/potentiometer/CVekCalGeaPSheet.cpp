/*
 * Assembles the five pages, then keeps only the gear page when the gear switch is marked absent.
 */
#include "potentiometer/CVekCalGeaPSheet.h"

#include "runtime/type_codes.h"
#include "setup/CVekGeaSetupDialog.h"

CVekCalGeaPSheet::CVekCalGeaPSheet() {
  AddPage(&gearPage);
  AddPage(&shiftPage);
  AddPage(&switchPage);
  AddPage(&upshiftPage);
  AddPage(&downshiftPage);
}

BOOL CVekCalGeaPSheet::OnInitDialog() {
  BOOL result = CVekGeaSetupSheet::OnInitDialog();
  // The kind is read through gearPage.dialog, which must therefore be set before the sheet is
  // initialised.
  if (gearPage.dialog->context->roleKind[kGearSwitch] & kKindAbsent)
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(&shiftPage), static_cast<CPropertyPage*>(&switchPage),
                                static_cast<CPropertyPage*>(&upshiftPage), static_cast<CPropertyPage*>(&downshiftPage)})
      RemovePage(page);
  return result;
}
