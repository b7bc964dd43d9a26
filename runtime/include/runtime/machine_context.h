// What every plug-in's machine context carries for the runtime: the fields the host-access
// functions and the scale-input candidates read.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

class CPluginAppBase;

class MachineContext {
 public:
  MachineContext(CPluginAppBase* application, std::int32_t machineNumber)
      : app(application), machine(machineNumber) {}
  virtual ~MachineContext() = default;
  MachineContext(const MachineContext&) = delete;
  MachineContext& operator=(const MachineContext&) = delete;

  // The banks plug-in keeps a context without asking the generation.
  virtual bool ReadsGeneration() const { return true; }
  // Destroys the context's report windows (the application's exit does this before the context).
  virtual void DestroyReportWindows() {}

  CPluginAppBase* app;
  std::int32_t machine;
  std::int32_t generation = -1;
  CString machineTitle = L"Machine";
  CStringA actionName;

  // Read when a configuration runs, by the plug-ins that offer scale-input candidates.
  std::int32_t accessOk = 0;
  std::uint32_t listSel = 0, listSxc = 0, listSyc = 0, listPil = 0, listPid = 0;
};
