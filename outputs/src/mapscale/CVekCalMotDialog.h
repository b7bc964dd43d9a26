// The motor scale dialog: the horizontal input of one PID map of an electric motor, motorized
// throttle or valve lift loop (record words 12/13 for the differential term, 14/15 for the
// integral term). Its vertical input is a fixed variable, shown and not editable.
#pragma once

#include "mapscale/CVekScaleInputDialog.h"

class CVekCalMotDialog : public CVekScaleInputDialog {
 public:
  // The selector: the command index in bits 0..15, 0x10000 for the integral term, the fixed
  // vertical input in bits 24..31.
  CVekCalMotDialog(CWnd* parent, CVekCmdContext* ctx, const CString& caption, std::int32_t selector,
                   std::size_t commands);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CVekCalMotDialog* outer = nullptr;  // the motor dialog open when this one opened
  ScaleInput horizontal;
  const std::uint32_t fixedInput;

 protected:
  void OnHorizontalChosen();
  void OnHorizontalClosed();

  DECLARE_MESSAGE_MAP()
};
