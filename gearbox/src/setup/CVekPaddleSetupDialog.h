// What the two paddle-shift set-up dialogs share (template 1022, full rights and restricted):
// their edited copy of the map, OnOK's last rule, and a recorder that drives the valves.
#pragma once

#include "setup/CVekGeaSetupDialog.h"

class CVekPaddleSetupDialog : public CVekGeaSetupDialog {
 public:
  // The edited copy is normalised here; word 36 of the default map takes the value given.
  CVekPaddleSetupDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption,
                        const std::vector<std::uint16_t>& source, std::uint16_t autoUpshiftAccelerator);

  // The recorder is asked to cancel, so that its own Cancel switches the valves off.
  void CloseRecorder() override;
  // The machine answered in the valve test variable: the open recorder's valve buttons follow.
  void RefreshValveButtons();

 protected:
  void ApplyFinalRules() override;
};
