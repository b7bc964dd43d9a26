// The Plovar plug-in's state for one machine.
#pragma once

#include "runtime/machine_context.h"

class CVekSenContext : public MachineContext {
 public:
  using MachineContext::MachineContext;
};
