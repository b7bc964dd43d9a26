// The Kestun plug-in's state for one machine.
#pragma once

#include "runtime/machine_context.h"

class CVekCmdContext : public MachineContext {
 public:
  using MachineContext::MachineContext;
};
