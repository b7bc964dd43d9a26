#include "config/SyncPulseLimit.h"

#include <algorithm>

#include "core/CVekCmdContext.h"
#include "runtime/host_access.h"

namespace {
const char* const kEngineTable = "TAB_CNFVLM";
constexpr std::uint32_t kEngineTableBytes = 34;

bool ReadEngineTable(CVekCmdContext& ctx) {
  std::int32_t usable = 0;
  return VariableExists(ctx, kEngineTable) && ReadItemInt40012(ctx, kEngineTable, usable) && usable != 0 &&
         ReadDataWords(ctx, kEngineTable, ctx.vlmWords) && HasWordTableSize(ctx.vlmWords, kEngineTableBytes);
}

// Word 1 bits 8..14 count half the pulses of a cycle, word 6 is a 16-bit fraction of them; the
// quotient is rounded up past a half.
std::uint32_t SyncPulseLimit(const std::vector<std::uint16_t>& words) {
  std::uint32_t u = ((words[1] >> 8) & 0x7Fu) * 2;
  std::uint32_t p = u * words[6];
  std::uint32_t d = (p >> 16) + 1 + ((p & 0xFFFF) > 0x8000 ? 1 : 0);
  return u / d;
}
}  // namespace

int HasWordTableSize(const std::vector<std::uint16_t>& words, std::uint32_t bytes) {
  return words.size() == bytes / 2 && !words.empty() && words[0] / 2u == words.size() ? 1 : 0;
}

// Both limits start again from the host's values each time, so a lowered minimum does not stay.
void UpdateSyncPulseLimit(CVekCmdContext& ctx) {
  std::uint32_t& maximum = ctx.limits[kMaxCmdSrel];
  std::uint32_t& minimum = ctx.limits[kMinCmdSrel];
  maximum = ctx.hostMaxSyncPulses;
  minimum = ctx.hostMinSyncPulses;
  if (!ReadEngineTable(ctx)) {
    ctx.vlmWords.clear();
    return;
  }
  maximum = std::min(SyncPulseLimit(ctx.vlmWords), ctx.hostMaxSyncPulses);
  minimum = std::min(minimum, maximum);
}
