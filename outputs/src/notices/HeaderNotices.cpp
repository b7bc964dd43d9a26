#include "notices/HeaderNotices.h"

#include "core/CVekCmdContext.h"
#include "notices/Analysis.h"
#include "objects/LiveMachineSync.h"
#include "objects/TextApplication.h"
#include "runtime/host_access.h"

namespace {

// The notice is about the watched item and the host says it is to be acted on.
bool Concerns(CVekCmdContext& ctx, const CStringA& watched, const char* name) {
  if (!ctx.Configured() || !name || watched != name) return false;
  std::uint32_t serial = ctx.Serial();
  std::int32_t valid = 0;
  return ReadItemValue(ctx, watched, valid) && valid != 0 && ctx.SameConfiguration(serial);
}

// The text's items follow the header's new words at once, also while an edit action is busy.
void ApplyHeaderChange(CVekCmdContext& ctx, int (*reread)(CVekCmdContext&)) {
  std::uint32_t serial = ctx.Serial();
  if (!reread(ctx) || !ctx.SameConfiguration(serial)) return;
  ApplyCommandConfiguration(ctx);
  if (ctx.SameConfiguration(serial) && ctx.machine >= CVekCmdContext::kFirstLiveMachine) SyncLiveMachine(ctx);
}

}  // namespace

int RereadSensorHeader(CVekCmdContext& ctx) { return ReadDataWords(ctx, ctx.sensorHeaderName, ctx.sensorHeaderWords); }
int RereadBanksHeader(CVekCmdContext& ctx) { return ReadDataInt(ctx, ctx.banksHeaderName, ctx.banksHeaderValue); }
int RereadEngineHeader(CVekCmdContext& ctx) { return ReadDataInt(ctx, ctx.engineHeaderName, ctx.engineHeaderValue); }

void OnSensorHeaderChanged(CVekCmdContext& ctx, const char* name) {
  if (Concerns(ctx, ctx.sensorHeaderName, name)) ApplyHeaderChange(ctx, RereadSensorHeader);
}

void OnBanksHeaderChanged(CVekCmdContext& ctx, const char* name) {
  if (Concerns(ctx, ctx.banksHeaderName, name)) ApplyHeaderChange(ctx, RereadBanksHeader);
}

void OnEngineHeaderChanged(CVekCmdContext& ctx, const char* name) {
  if (!Concerns(ctx, ctx.engineHeaderName, name)) return;
  std::uint32_t serial = ctx.Serial();
  if (RereadEngineHeader(ctx) && ctx.SameConfiguration(serial)) AnalyseOrDefer(ctx);
}
