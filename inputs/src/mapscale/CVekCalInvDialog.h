// The dialog of the conversion map scale action (INV): the lines scale input of one
// measurement's conversion map, which its ECU record keeps in words 4-5. OK commits the choice.
#pragma once

#include "configuration/EditedTable.h"
#include "mapscale/CVekScaleDialog.h"

class CVekCalInvDialog : public CVekScaleDialog {
 public:
  CVekCalInvDialog(CWnd* parent, CVekSenContext* context, const CString& caption, const Words& ecuTable,
                   std::size_t measurement);

  void OnOK() override;

  CVekCalInvDialog* outer = nullptr;  // the dialog of this action open when this one opened
  const std::size_t measurement;

 private:
  EditedTable table_;
};
