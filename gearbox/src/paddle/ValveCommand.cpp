/*
 * Stores a valve command, then triggers it; yields 1 only if both succeed.
 */
#include "paddle/ValveCommand.h"

#include "core/CVekGeaContext.h"
#include "runtime/host_access.h"

int WriteValveCommand(CVekGeaContext& ctx, std::int32_t command) {
  return WriteDataInt(ctx, ctx.valveTestName, command) && TriggerItem(ctx, ctx.valveTestName);
}
