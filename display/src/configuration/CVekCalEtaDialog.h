// The window of the machine configuration display (template 1010): a read-only list of label and
// value rows, filled once when the window opens from the host's items and the two configuration
// tables the context read when the action began. It writes nothing to the host.
#pragma once

#include <cstdint>

#include "platform/dialog.h"

class ActionRun;
class CVekEtaContext;

class CVekCalEtaDialog : public CDialog {
 public:
  CVekCalEtaDialog(CWnd* parent, CVekEtaContext* ctx, const CString& windowCaption);

  BOOL OnInitDialog() override;
  // Empties the list and appends the eleven sections.
  void FillConfigurationList();

  CVekEtaContext* context;
  CString caption;
  std::int32_t rowCount = 0;  // the index of the next row
  ActionRun* run = nullptr;            // the action the window was opened for
  CVekCalEtaDialog* outer = nullptr;   // the display open when this one opened
};
