// The full-rights set-up dialog of a paddle-shift gearbox (template 1022): the gear position from
// a potentiometer or a calculated input, shifts made by the Up and Down valves that the paddles
// drive, a lever switch that may still ask for shifts. It edits a private copy of the gearbox map
// in a sheet of seven pages and writes the whole map on OK.
#pragma once

#include "paddle/CVekCalGpdPSheet.h"
#include "setup/CVekPaddleSetupDialog.h"

class CVekCalGpdDialog : public CVekPaddleSetupDialog {
 public:
  CVekCalGpdDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption, const std::vector<std::uint16_t>& source);

  int RecordGears() override;

  CVekCalGpdPSheet sheet;

 protected:
  CPropertySheet& Sheet() override { return sheet; }
  UINT HelpText(int controlId) const override;
};
