// The Wibrox plug-in's state for one machine.
#pragma once

#include "runtime/machine_context.h"

class CVekEtaContext : public MachineContext {
 public:
  using MachineContext::MachineContext;
};
