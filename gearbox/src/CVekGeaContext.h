// The Dralen plug-in's state for one machine.
#pragma once

#include "runtime/machine_context.h"

class CVekGeaContext : public MachineContext {
 public:
  using MachineContext::MachineContext;
};
