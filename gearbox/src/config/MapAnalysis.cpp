/*
 * Walks the inputs and commands maps record by record and leaves the findings in the context. Each
 * analysis first clears its own results, so a map that is inaccessible or has a wrong size returns
 * 0 and keeps nothing from an earlier run. The map words and the role and speed identifiers must
 * be in the context beforehand, where ReadDescriptor puts them.
 */
#include "config/MapAnalysis.h"

#include "core/CVekGeaContext.h"
#include "runtime/host_access.h"
#include "runtime/type_codes.h"

namespace {

// Inputs map records: 16 words after the size word.
constexpr std::size_t kInputWords = 16;
constexpr std::size_t kIdLow = 0, kIdHigh = 1, kTypeCode = 6, kSourceLow = 8, kSourceHigh = 9;
// Commands map records: 3 words, the command code first.
constexpr std::size_t kCommandWords = 3;
constexpr std::uint16_t kThrottleCommands[] = {10248, 10249};
constexpr std::uint16_t kUpValveCommand = 4106, kDownValveCommand = 4107, kCompressorCommandCode = 4108;

std::int32_t Identifier(std::uint16_t low, std::uint16_t high) {
  // Low 2 and high 1 give 0x00010002; two words of 0xFFFF give -1, the value ResetInputs stores
  // for no source.
  return static_cast<std::int32_t>((std::uint32_t{high} << 16) + low);
}

// Records of that size after word 0, and at least one.
bool HoldsRecords(const std::vector<std::uint16_t>& map, std::size_t recordWords) {
  // Testing the size first keeps the subtraction from wrapping on an empty map. For 16-word
  // records, 33 words hold two and 34 are refused.
  return map.size() > 1 && (map.size() - 1) % recordWords == 0;
}

void ResetInputs(CVekGeaContext& ctx) {
  ctx.roleActive.fill(0);
  ctx.speedActive.fill(0);
  ctx.roleKind.fill(kKindAbsent);
  ctx.calculatedSourceId.fill(-1);
  for (CStringA& name : ctx.calculatedSourceName) name.Empty();
}

void TakeRoleRecord(CVekGeaContext& ctx, int role, const std::uint16_t* record) {
  std::uint32_t kind = InputKind(record[kTypeCode]);
  ctx.roleKind[role] = kind;
  // A type code below 256 has no kind bits, so its role stays inactive although a record exists.
  ctx.roleActive[role] = (kind & kKindMeasured) != 0;
  if (!(kind & kKindCalculated)) return;
  ctx.calculatedSourceId[role] = Identifier(record[kSourceLow], record[kSourceHigh]);
  CStringA source;
  ResolveVariableName(ctx, ctx.calculatedSourceId[role], source);
  ctx.calculatedSourceName[role] = source;
}

void TakeInputRecord(CVekGeaContext& ctx, const std::uint16_t* record) {
  std::int32_t id = Identifier(record[kIdLow], record[kIdHigh]);
  // Roles are searched before speeds, so an identifier used for both counts only as the role.
  for (int r = 0; r < kRoleCount; ++r)
    if (ctx.roleId[r] == id) return TakeRoleRecord(ctx, r, record);
  for (int s = 0; s < kSpeedCount; ++s)
    if (ctx.speedId[s] == id) {
      if (InputKind(record[kTypeCode]) & kKindMeasured) ctx.speedActive[s] = 1;
      return;
    }
}

}  // namespace

std::uint32_t InputKind(std::uint16_t typeCode) { return typeCode >= 256 ? TypeCodeMask(typeCode) : 0; }

int AnalyseInputsMap(CVekGeaContext& ctx) {
  ResetInputs(ctx);
  if (GetVariableAccess(ctx, ctx.inputsMapName, 1) != 1 || !HoldsRecords(ctx.inputsMap, kInputWords)) return 0;
  for (std::size_t at = 1; at < ctx.inputsMap.size(); at += kInputWords) TakeInputRecord(ctx, &ctx.inputsMap[at]);
  return 1;
}

int AnalyseCommandsMap(CVekGeaContext& ctx) {
  ctx.throttleCommand = ctx.paddleCommands = ctx.compressorCommand = 0;
  if (GetVariableAccess(ctx, ctx.commandsMapName, 1) != 1 || !HoldsRecords(ctx.commandsMap, kCommandWords)) return 0;
  bool up = false, down = false;
  for (std::size_t at = 1; at < ctx.commandsMap.size(); at += kCommandWords) {
    std::uint16_t code = ctx.commandsMap[at];
    if (code == kThrottleCommands[0] || code == kThrottleCommands[1]) ctx.throttleCommand = 1;
    up = up || code == kUpValveCommand;
    down = down || code == kDownValveCommand;
    if (code == kCompressorCommandCode) ctx.compressorCommand = 1;
  }
  // Both valves are needed: a map with 4106 but no 4107 leaves this 0.
  ctx.paddleCommands = up && down;
  return 1;
}
