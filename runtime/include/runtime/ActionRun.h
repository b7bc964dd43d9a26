// One begun action, kept by the code that runs its dialog: the action's own name (a begin that
// arrives while a dialog is open runs a second action over the first, under another name) and
// whether the host has been told it ended.
#pragma once

#include "platform/cstring.h"
#include "runtime/machine_context.h"

class ActionRun {
 public:
  explicit ActionRun(const CStringA& actionName) : name(actionName) {}

  // EndAction with the action's name, the first time only.
  void End(MachineContext& ctx);

  const CStringA name;

 private:
  bool ended_ = false;
};
