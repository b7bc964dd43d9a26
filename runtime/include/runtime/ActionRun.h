// One begun setting or scale-input action, kept by the code that runs its dialog: the action's
// own name (a begin that arrives while a dialog is open runs a second action over the first,
// under another name) and whether the host has been told it ended.
#pragma once

#include "platform/cstring.h"

class CVekGeaContext;

class ActionRun {
 public:
  explicit ActionRun(const CStringA& actionName) : name(actionName) {}

  // EndAction with the action's name, the first time only.
  void End(CVekGeaContext& ctx);

  const CStringA name;

 private:
  bool ended_ = false;
};
