// The restricted set-up dialog of a potentiometer gearbox with lever switch (template 1015), for a
// user without the action right: only the position limits of the existing gears and the levels
// of an analog lever switch can be changed, and gears recorded. OK is the full-rights dialog's.
#pragma once

#include "restricted/CVekCliGeaPSheet.h"
#include "setup/CVekGeaSetupDialog.h"

class CVekCliGeaDialog : public CVekGeaSetupDialog {
 public:
  CVekCliGeaDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption, const std::vector<std::uint16_t>& source);

  int RecordGears() override;

  CVekCliGeaPSheet sheet;

 protected:
  CPropertySheet& Sheet() override { return sheet; }
  void ApplyFinalRules() override;
  UINT HelpText(int controlId) const override;
};
