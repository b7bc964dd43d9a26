// The map scale dialog: the vertical and horizontal scale inputs of a command's first map
// (record words 8..11) or second map (words 12..15). Variables of the scale-input lists, and of
// the measurement lists, are offered.
#pragma once

#include "mapscale/CVekScaleInputDialog.h"

class CVekCalMapDialog : public CVekScaleInputDialog {
 public:
  // The selector is the command index, plus 0x10000 for the second map.
  CVekCalMapDialog(CWnd* parent, CVekCmdContext* ctx, const CString& caption, std::int32_t selector,
                   std::size_t commands);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CVekCalMapDialog* outer = nullptr;  // the map dialog open when this one opened
  ScaleInput vertical, horizontal;

 protected:
  void OnVerticalChosen();
  void OnVerticalClosed();
  void OnHorizontalChosen();
  void OnHorizontalClosed();

  DECLARE_MESSAGE_MAP()
};
