// The stand-in's record of every module it has seen.
#pragma once

#include <string>

#include "platform/resources.h"
#include "platform/types.h"

struct ModuleRecord {
  std::string path;  // absolute path of the module file
  const void* base = nullptr;
  void* loadHandle = nullptr;  // set when the module was loaded by AfxLoadLibrary
  bool isMainProgram = false;
  const platform::ModuleResources* resources = nullptr;
};

namespace platform {
ModuleRecord* FindModuleByPath(const std::string& path);
std::string CanonicalPath(const std::string& path);
}  // namespace platform
