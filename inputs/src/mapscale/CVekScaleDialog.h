// What the two map scale dialogs of the inputs share (template 1012, "Map scale input data
// selection"): combo 1083 chooses the map's vertical scale input among the scale candidates, or
// "NO DATA"; combo 1087 shows the map's horizontal input, which is not edited. A user of
// restricted access whose current variable is protected sees only that variable and keeps it.
#pragma once

#include <cstdint>

#include "platform/dialog.h"
#include "runtime/host_access.h"

class ActionRun;
class CVekSenContext;

class CVekScaleDialog : public CDialog {
 public:
  CVekScaleDialog(CWnd* parent, CVekSenContext* context, const CString& caption);

  BOOL OnInitDialog() override;

  ActionRun* run = nullptr;  // the action the dialog was opened for

 protected:
  // The name of the vertical input of that identifier, "NO DATA" (and -1) when it names none.
  void ReadVertical(std::int32_t id);
  // The label of the horizontal input of the map, "NO DATA" when the host cannot give it.
  void ReadHorizontal(const char* map);
  // The candidates, or the locked variable alone; the entry of the identifier selected.
  int FillScaleCombo(std::int32_t id);
  void ShowHorizontalInput();
  void OnVerticalChoice();
  void OnVerticalClosed();

  CVekSenContext* context_;
  CString caption_;
  CStringA verticalName_, horizontalLabel_;
  std::int32_t verticalId_ = -1;
  int selection_ = -1;
  bool locked_ = false;
  NameArray candidates_;

  DECLARE_MESSAGE_MAP()
};
