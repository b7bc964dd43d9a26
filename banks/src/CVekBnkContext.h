// The Hoskel plug-in's state for one machine.
#pragma once

#include "runtime/machine_context.h"

class CVekBnkContext : public MachineContext {
 public:
  using MachineContext::MachineContext;

  // Only the machine title is asked when the context is created.
  bool ReadsGeneration() const override { return false; }
};
