/*
 * Answers questions about the context's commands and sensor table from their status list, records
 * and header words. Only the sensor table check also asks the host.
 */
#include "objects/TextConditions.h"

#include <algorithm>

#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "runtime/config_tables.h"
#include "runtime/host_access.h"

namespace {
constexpr std::int32_t kUnreadAccessWord = 0x20000000;
constexpr std::uint32_t kAccessClassBits = 0xE8000000;
constexpr std::uint32_t kConfigurationClass = 0x80000000;
}  // namespace

bool EveryCommandChecked(const CVekCmdContext& ctx) {
  // A status list shorter than the command count fails, so commands without a status yet are not
  // taken as checked.
  return ctx.status.size() >= ctx.CommandCount() &&
         std::none_of(ctx.status.begin(), ctx.status.end(), [](std::int32_t s) { return s < 0; });
}

bool EveryCommandValid(const CVekCmdContext& ctx) {
  return ctx.status.size() >= ctx.CommandCount() &&
         std::all_of(ctx.status.begin(), ctx.status.end(), [](std::int32_t s) { return s == kValid; });
}

CommandCodes CommandCodesOf(const CVekCmdContext& ctx) {
  CommandCodes codes;
  // Codes are gathered whatever the command's status; a record too short to hold one is skipped.
  for (const std::vector<std::uint16_t>& record : ctx.records)
    if (record.size() > kRecordCode) codes.insert(record[kRecordCode]);
  return codes;
}

bool IsSensorTableUsable(CVekCmdContext& ctx) {
  if (!VariableExists(ctx, ctx.sensorHeaderName)) return false;
  // If the read leaves this start value, the class test fails: 0x20000000 masked with 0xE8000000
  // stays 0x20000000, not 0x80000000.
  std::int32_t word = kUnreadAccessWord;
  ReadAccessWord(ctx, ctx.sensorHeaderName, word);
  return (static_cast<std::uint32_t>(word) & kAccessClassBits) == kConfigurationClass &&
         SensorConfigTable(ctx.sensorHeaderWords).IsUsable();
}
