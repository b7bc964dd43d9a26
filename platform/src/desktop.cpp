/*
 * Holds the one installed desktop driver, which modal dialogs and help popups consult, and defines
 * the driver's default behaviour.
 */
#include "platform/desktop.h"

#include <cstdio>

#include "message_loop.h"

namespace platform {
namespace {
DesktopDriver* installed = nullptr;
}

DesktopDriver::~DesktopDriver() = default;

// False means that no step was taken, on which a modal dialog cancels itself.
bool DesktopDriver::TakeModalStep(CWnd&) { return false; }

void DesktopDriver::ShowHelpPopup(const HelpPopup& popup) { ShowHelpPopupOnStandardError(popup); }

void DesktopDriver::ModalDialogOpened(CWnd&) {}

void DesktopDriver::ModalDialogClosing(CWnd&, INT_PTR) {}

void DesktopDriver::ShowHelpPopupOnStandardError(const HelpPopup& popup) {
  std::fprintf(stderr, "[help] (%d,%d): %s\n", static_cast<int>(popup.point.x), static_cast<int>(popup.point.y),
               WideToAnsi(popup.text.Str()).c_str());
}

// The driver is not owned here. Null uninstalls it, and the returned pointer lets the caller
// restore the previous one.
DesktopDriver* InstallDesktopDriver(DesktopDriver* driver) {
  DesktopDriver* previous = installed;
  installed = driver;
  return previous;
}

DesktopDriver* InstalledDesktopDriver() { return installed; }

void RunHostMessageLoop() { RunIdle(); }

}  // namespace platform
