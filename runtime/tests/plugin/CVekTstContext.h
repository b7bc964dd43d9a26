// The test plug-in's machine context: it shows what the runtime's frame and core hand it.
#pragma once

#include "runtime/machine_context.h"

class CVekTstContext : public MachineContext {
 public:
  using MachineContext::MachineContext;
  bool ReadsGeneration() const override;
  // Tells the host it ran, by reading the item the run export named.
  void RunConfiguration(const char* name);
  // Tells the host the application destroyed it at unload.
  void DestroyReportWindows() override;
};
