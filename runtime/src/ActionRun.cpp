#include "core/ActionRun.h"

#include "core/CVekGeaContext.h"
#include "runtime/host_access.h"

void ActionRun::End(CVekGeaContext& ctx) {
  if (ended_) return;
  ended_ = true;
  NotifyActionFinished(ctx, name);
}
