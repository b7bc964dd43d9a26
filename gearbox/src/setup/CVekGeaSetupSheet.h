// What the property sheets of the set-up dialogs share: the caption "Gearbox setting", every page
// pointed at the set-up dialog (the sheet's parent) before its window exists, and context help
// asked on a page handed to the dialog.
#pragma once

#include "platform/propsheet.h"

class CVekGeaSetupSheet : public CPropertySheet {
 public:
  CVekGeaSetupSheet();

  BOOL OnInitDialog() override;

 protected:
  BOOL OnHelpInfo(HELPINFO* info);

  DECLARE_MESSAGE_MAP()
};
