// The restricted set-up dialog of a paddle-shift gearbox (template 1022), for a user without the
// action right: only the position limits and speed ratios of the existing gears and the levels of
// an analog lever switch can be changed, and gears recorded. OK is the full-rights dialog's.
#pragma once

#include "restricted/CVekCliGpdPSheet.h"
#include "setup/CVekPaddleSetupDialog.h"

class CVekCliGpdDialog : public CVekPaddleSetupDialog {
 public:
  CVekCliGpdDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption, const std::vector<std::uint16_t>& source);

  int RecordGears() override;

  CVekCliGpdPSheet sheet;

 protected:
  CPropertySheet& Sheet() override { return sheet; }
  UINT HelpText(int controlId) const override;
};
