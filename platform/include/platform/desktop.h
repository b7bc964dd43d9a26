// The desktop: the program that plays the user installs a driver, which the platform asks for
// input whenever it waits for the user.
#pragma once

#include "platform/msgbox.h"
#include "platform/types.h"

namespace platform {

class VEK_PLATFORM_API DesktopDriver {
 public:
  virtual ~DesktopDriver();
  // A message box is open: return the button the user pressed. The driver may call the
  // plug-ins' exports, as the host does, before it answers.
  virtual int AnswerMessageBox(const MessageBoxInfo& box) = 0;
};

// Installs the driver (nullptr removes it); returns the previous one.
VEK_PLATFORM_API DesktopDriver* InstallDesktopDriver(DesktopDriver* driver);
VEK_PLATFORM_API DesktopDriver* InstalledDesktopDriver();

}  // namespace platform
