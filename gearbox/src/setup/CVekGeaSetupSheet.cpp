/*
 * Links the pages to the set-up dialog that is the sheet's parent, and passes help requests up to
 * it.
 */
#include "setup/CVekGeaSetupSheet.h"

#include "setup/CVekGeaSetupDialog.h"
#include "setup/CVekGeaSetupPage.h"
#include "setup_strings.h"

BEGIN_MESSAGE_MAP(CVekGeaSetupSheet, CPropertySheet)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

CVekGeaSetupSheet::CVekGeaSetupSheet() : CPropertySheet(strings::kGearboxSetting) {}

BOOL CVekGeaSetupSheet::OnInitDialog() {
  auto* setup = static_cast<CVekGeaSetupDialog*>(GetParent());
  // The casts require every page to derive from CVekGeaSetupPage. The base call follows because it
  // creates page windows.
  for (int page = 0; page < GetPageCount(); ++page) static_cast<CVekGeaSetupPage*>(GetPage(page))->dialog = setup;
  return CPropertySheet::OnInitDialog();
}

BOOL CVekGeaSetupSheet::OnHelpInfo(HELPINFO* info) {
  return static_cast<CVekGeaSetupDialog*>(GetParent())->OnHelpInfo(info);
}
