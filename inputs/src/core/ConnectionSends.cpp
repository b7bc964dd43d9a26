#include "core/ConnectionSends.h"

#include "core/CVekSenContext.h"
#include "runtime/host_access.h"

namespace {

// Identifiers from this one on name no variable the machine receives.
constexpr std::int32_t kFirstHostOnlyId = 0x40000;

// The item's two connection flags; a flag that cannot be read counts as set.
std::pair<std::int32_t, std::int32_t> ConnectionFlags(CVekSenContext& ctx, const char* name) {
  std::int32_t f23 = 1, f24 = 1;
  ReadItemInt40023(ctx, name, f23);
  ReadItemInt40024(ctx, name, f24);
  return {f23, f24};
}

// A variable of the machine not sent yet (both flags clear) is sent in mode 3.
void SendDataItem(CVekSenContext& ctx, const CStringA& name) {
  std::int32_t kind = -1, id = -1;
  if (!ReadVariableKind(ctx, name, kind) || kind != 0) return;
  if (!ReadVariableId(ctx, name, id) || id >= kFirstHostOnlyId) return;
  auto [f23, f24] = ConnectionFlags(ctx, name);
  if (f23 == 0 && f24 == 0) TriggerItemMode3(ctx, name);
}

void SendSatisfiedEntries(CVekSenContext& ctx, bool optionEntriesOnly) {
  for (std::size_t k = 0; k < ctx.enableEntries.size(); ++k) {
    EnableEntry entry = ctx.enableEntries[k];
    if (optionEntriesOnly && entry.RequiredOptionBits() == 0) continue;
    if (!EntrySatisfied(ctx, entry)) continue;
    for (const CStringA& name : entry.datNames) SendDataItem(ctx, name);
  }
}

}  // namespace

void SendConnectedData(CVekSenContext& ctx) {
  SendSatisfiedEntries(ctx, false);
  ctx.connectionSendPending = 0;
  ctx.optionSendPending = 0;
}

void SendOptionData(CVekSenContext& ctx) {
  SendSatisfiedEntries(ctx, true);
  ctx.optionSendPending = 0;
}

void SendDisconnectData(CVekSenContext& ctx) {
  if (!ctx.RealMachine()) return;
  auto [f23, f24] = ConnectionFlags(ctx, ctx.mirrorTableName);
  if (f23 != 0 && f24 != 0) TriggerItemMode1(ctx, ctx.mirrorTableName);
}
