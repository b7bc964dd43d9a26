#include "runtime/ActionRun.h"

#include "runtime/host_access.h"

void ActionRun::End(MachineContext& ctx) {
  if (ended_) return;
  ended_ = true;
  NotifyActionFinished(ctx, name);
}
