// The recorder of a paddle-shift gearbox (template 1032): the mean gear position of each gear as
// the potentiometer recorder takes it, with two buttons that drive the Up and the Down valve for
// as long as they are held, so that gears can be changed without a lever. The valves are driven
// through the valve test variable once the machine answers that they may be. The recorder closes
// only through its own OK or Cancel, which take the machine out of the valve test: it ends itself
// by posting them, and its set-up dialog closes it (the host's cancel, a disconnection) by
// posting Cancel.
#pragma once

#include <cstdint>

#include "recording/CPushButton.h"
#include "recording/CVekCalRecDialog.h"

class CVekCalRpdDialog : public CVekCalRecDialog {
 public:
  CVekCalRpdDialog(CWnd* parent, CVekGeaSetupDialog* setup, const CString& caption);

  BOOL OnInitDialog() override;
  // The machine's answer in the valve test variable changed.
  void RefreshValveButtons();

  std::int32_t valveState = 0;  // the last command written, or the machine's last answer
  std::int32_t waitingForValves = 0;
  CPushButton upButton, downButton;

 protected:
  void OnOK() override;
  void OnCancel() override;
  // Ends by a posted command, so that its own OK or Cancel runs once the host's call has returned.
  void EndRecording(int result) override;

  void OnUpValvePress();
  void OnDownValvePress();
  void OnValveRelease();

  DECLARE_MESSAGE_MAP()

 private:
  void SendValveCommand(std::int32_t command);
};

// The recorder of the restricted paddle-shift set-up, which records exactly as its twin.
class CVekCliRpdDialog : public CVekCalRpdDialog {
 public:
  using CVekCalRpdDialog::CVekCalRpdDialog;
};
