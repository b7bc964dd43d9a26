// The desktop: the program that plays the user installs a driver, which the platform asks for
// input whenever it waits for the user: a message box, a modal dialog's loop, a help pop-up.
// Without a driver a box gets its default button and a modal dialog is cancelled, both written
// to standard error, so that nothing ever waits.
#pragma once

#include "platform/geometry.h"
#include "platform/msgbox.h"
#include "platform/types.h"

class CWnd;

namespace platform {

// A context-help text pop-up: its text and the screen point it appears at.
struct HelpPopup {
  CString text;
  POINT point;
};

class VEK_PLATFORM_API DesktopDriver {
 public:
  virtual ~DesktopDriver();
  // A message box is open: return the button the user pressed. The driver may call the
  // plug-ins' exports, as the host does, before it answers.
  virtual int AnswerMessageBox(const MessageBoxInfo& box) = 0;
  // A modal dialog's loop waits for the user: take one step on it (through Ui, or by calling
  // exports as the host does) and return true; false when there is nothing to do, and the
  // dialog is then cancelled.
  virtual bool TakeModalStep(CWnd& dialog);
  // A help pop-up is shown.
  virtual void ShowHelpPopup(const HelpPopup& popup);
  // A modal dialog is shown, before its loop first waits; and its loop has ended, before its
  // window is destroyed (its controls can still be read). A dialog that ends inside its
  // OnInitDialog is never shown, but it still closes. Nothing happens by default.
  virtual void ModalDialogOpened(CWnd& dialog);
  virtual void ModalDialogClosing(CWnd& dialog, INT_PTR result);

  // What happens without a driver.
  static void ShowHelpPopupOnStandardError(const HelpPopup& popup);
};

// Installs the driver (nullptr removes it); returns the previous one.
VEK_PLATFORM_API DesktopDriver* InstallDesktopDriver(DesktopDriver* driver);
VEK_PLATFORM_API DesktopDriver* InstalledDesktopDriver();

// What the host's own message loop does between its calls into the plug-ins: it delivers the
// posted messages and paints the windows that need it. The desktop runs it after a user step
// taken outside any modal dialog.
VEK_PLATFORM_API void RunHostMessageLoop();

// A property sheet's PSM_GETTABCONTROL answers nothing while this is set (for tests of a
// sheet without its tab control).
VEK_PLATFORM_API void SimulateMissingTabControl(bool missing);

}  // namespace platform
