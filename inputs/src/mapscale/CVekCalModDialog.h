// The dialog of the average map scale action (MOD): the vertical scale variable of one
// measurement's average configuration block (block words 3-4). A block not yet checked correct
// is replaced by the default block, which must then be written: Cancel is disabled. OK writes the
// block when it differs from the context's.
#pragma once

#include "config/Measurement.h"
#include "mapscale/CVekScaleDialog.h"

class CVekCalModDialog : public CVekScaleDialog {
 public:
  CVekCalModDialog(CWnd* parent, CVekSenContext* context, const CString& caption, std::size_t measurement);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CVekCalModDialog* outer = nullptr;  // the dialog of this action open when this one opened
  // The measurement whose block this dialog edits, whatever action begins over it.
  const std::size_t measurement;

 private:
  Words block_;
  bool blockExisted_ = false;
};
