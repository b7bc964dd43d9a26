#include "platform/desktop.h"

namespace platform {
namespace {
DesktopDriver* installed = nullptr;
}

DesktopDriver::~DesktopDriver() = default;

DesktopDriver* InstallDesktopDriver(DesktopDriver* driver) {
  DesktopDriver* previous = installed;
  installed = driver;
  return previous;
}

DesktopDriver* InstalledDesktopDriver() { return installed; }

}  // namespace platform
