// A small plug-in that the window tests load as the host loads the plug-ins: it opens a modal
// dialog of its own resources, and its exports end it, post to it or report what happened,
// the way the plug-ins' cancel and tick exports reach their open dialogs.
#include <cstdint>
#include <string>

#include "platform/afx.h"
#include "platform/module_entry.h"

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr UINT kProbeDialog = 100;
constexpr int kAskButton = 1000;

const platform::StringTable kStrings = {{200, L"Really close?"}};
const std::vector<platform::DialogTemplate> kDialogs = {
    {kProbeDialog, L"Probe", 120, 60,
     {{IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 40, 50, 14},
      {IDCANCEL, WC_BUTTON, L"Cancel", WS_TABSTOP, 60, 40, 50, 14},
      {kAskButton, WC_BUTTON, L"Ask", WS_TABSTOP, 5, 5, 50, 14}},
     DS_MODALFRAME | WS_POPUP | WS_CAPTION}};
const platform::ModuleResources kResources{{&kStrings}, {&kDialogs}};
platform::ResourceEntry entry(kResources);

std::string events;

class ProbeDialog : public CDialog {
 public:
  ProbeDialog() : CDialog(kProbeDialog) {}

  // Asks the user with a message box; the host may end the dialog while the box is open.
  void OnAsk() {
    int answer = AfxMessageBox(200, MB_YESNO);
    events += "answered " + std::to_string(answer) + ";";
    if (answer == IDYES) EndDialog(IDOK);
  }
  void OnCancel() override {
    events += "cancel;";
    CDialog::OnCancel();
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
  ON_BN_CLICKED(kAskButton, OnAsk)
END_MESSAGE_MAP()

ProbeDialog* open = nullptr;

}  // namespace

PROBE_EXPORT void PROBEOPEN(std::int32_t, const char*) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  ProbeDialog dialog;
  open = &dialog;
  INT_PTR result = dialog.DoModal();
  open = nullptr;
  events += "result " + std::to_string(result) + ";";
}

// The host's cancel: ends the open dialog from outside.
PROBE_EXPORT void PROBEEND(std::int32_t, const char*) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  events += "end;";
  if (open) open->EndDialog(IDCANCEL);
}

PROBE_EXPORT void PROBEPOST(std::int32_t, const char*) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  events += "post;";
  if (open) open->PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

// What happened so far, then forgotten.
PROBE_EXPORT const char* PROBEEVENTS() {
  static std::string last;
  last = events;
  events.clear();
  return last.c_str();
}
