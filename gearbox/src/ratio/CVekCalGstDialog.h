// The set-up dialog of a gearbox whose engaged gear is recognised from the ratio between the
// engine speed and the tailshaft speed (template 1019), for full and restricted rights alike: the
// action right only decides whether the tailshaft speed source may be changed. It edits a
// private copy of the gearbox map in a sheet of two pages and writes the whole map on OK.
#pragma once

#include "ratio/CVekCalGstPSheet.h"
#include "setup/CVekGeaSetupDialog.h"

class CVekCalGstDialog : public CVekGeaSetupDialog {
 public:
  // rights: the host's answer to the action right, 0 when refused or unreadable.
  CVekCalGstDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption, const std::vector<std::uint16_t>& source,
                   std::int32_t rights);

  int RecordGears() override;

  std::int32_t rights;
  CVekCalGstPSheet sheet;

 protected:
  CPropertySheet& Sheet() override { return sheet; }
  void ApplyFinalRules() override;
  UINT HelpText(int controlId) const override;
};
