// The full-rights set-up dialog of a gearbox whose gear position comes from a potentiometer (or
// a calculated input) and whose shifts a lever switch signals (template 1015). It edits a private
// copy of the gearbox map in a sheet of five pages and writes the whole map on OK.
#pragma once

#include "potentiometer/CVekCalGeaPSheet.h"
#include "setup/CVekGeaSetupDialog.h"

class CVekCalGeaDialog : public CVekGeaSetupDialog {
 public:
  // The edited copy is normalised here, before the dialog's window exists.
  CVekCalGeaDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption, const std::vector<std::uint16_t>& source);

  int RecordGears() override;

  CVekCalGeaPSheet sheet;

 protected:
  CPropertySheet& Sheet() override { return sheet; }
  void ApplyFinalRules() override;
  UINT HelpText(int controlId) const override;
};
