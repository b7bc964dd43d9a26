// What the gearbox set-up dialogs share: the context, the caption, the edited copy of the gearbox
// map that their pages edit, the gear recorder while it runs, and the work of their
// OnInitDialog (the property sheet spread over a frame), OnOK (every page left once, then the
// whole map written in one request), context help and gear recording. Each dialog names its
// sheet, its frame, its final rules, its help texts and its recorder.
#pragma once

#include <cstdint>
#include <vector>

#include "core/CVekGeaContext.h"
#include "platform/dialog.h"
#include "platform/msgbox.h"
#include "platform/propsheet.h"
#include "recording/CVekGeaRecorder.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

class ActionRun;

class CVekGeaSetupDialog : public CDialog {
 public:
  CVekGeaSetupDialog(UINT templateId, int frameId, CWnd* parent, CVekGeaContext* ctx, const CString& caption);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* info);

  // "Record gears" on the gear page: 1 when the recorder ended with every gear recorded.
  virtual int RecordGears() = 0;
  // The open recorder ends with IDCANCEL (the host's cancel, the set-up dialog's destruction).
  virtual void CloseRecorder();
  // The machine was disconnected: with a recorder open, 17011, then the recorder ends.
  void AbortRecording();

  CVekGeaContext* context;
  CString title;
  std::vector<std::uint16_t> edited;
  int initialized = 0;  // the pages validate only once the sheet is embedded
  CVekGeaRecorder* recorder = nullptr;
  ActionRun* run = nullptr;               // the action the dialog was opened for
  CVekGeaSetupDialog* outer = nullptr;    // the set-up dialog that was open when this one opened

 protected:
  virtual CPropertySheet& Sheet() = 0;
  // The rules OnOK applies to the edited copy once every page has been left.
  virtual void ApplyFinalRules() = 0;
  // The help text of a control (of the dialog or of a page).
  virtual UINT HelpText(int controlId) const = 0;

  // Moves the sheet onto the frame static and fits its tab control, then creates every page
  // window by activating each page once. 0 when the sheet has no tab control.
  int EmbedSheet(int frameId);
  // RecordGears: the recorder runs only on a connected machine numbered 8 or more.
  bool MachineConnected();
  template <class Recorder>
  int RunRecorder(UINT titleId);

  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  // From the active page, each page in turn is left once; false when one refuses.
  bool LeaveEveryPage();
  void WriteEdited();

  int frameId_;
};

template <class Recorder>
int CVekGeaSetupDialog::RunRecorder(UINT titleId) {
  Recorder recording(AfxGetMainWnd(), this, LoadResString(titleId) + L" " + GetMachineTitle(*context));
  recorder = &recording;
  INT_PTR result = recording.DoModal();
  recorder = nullptr;
  return result != IDCANCEL ? 1 : 0;
}
