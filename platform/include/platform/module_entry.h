// Start-up code that every library linking the platform carries once (static, one copy per
// library): it registers the library's resources and, for a plug-in, runs its application object.
#pragma once

#include "platform/module.h"
#include "platform/resources.h"

namespace platform {

// Define one at namespace scope after the application object, in the same source file, so that
// it is constructed after it (InitInstance) and destroyed before it (ExitInstance, then every
// window the library's code left open is destroyed).
class ApplicationEntry {
 public:
  ApplicationEntry(CWinApp& app, const ModuleResources& resources);
  ~ApplicationEntry();
  ApplicationEntry(const ApplicationEntry&) = delete;
  ApplicationEntry& operator=(const ApplicationEntry&) = delete;

 private:
  CWinApp& app_;
  bool initialised_ = false;
};

// For a library that only carries resources (a translated resource library).
class ResourceEntry {
 public:
  explicit ResourceEntry(const ModuleResources& resources);
  ~ResourceEntry();
  ResourceEntry(const ResourceEntry&) = delete;
  ResourceEntry& operator=(const ResourceEntry&) = delete;
};

}  // namespace platform
