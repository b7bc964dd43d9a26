#include "config/BankTables.h"

#include "config/BankRules.h"
#include "core/CVekBnkContext.h"
#include "runtime/config_tables.h"

namespace {

// A notice about the table or variable of that stored name that the host says to act on.
bool NoticeApplies(CVekBnkContext& ctx, const CStringA& itemName, const char* name) {
  if (!ctx.Configured() || !name || itemName != name) return false;
  std::int32_t valid = 0;
  return ReadItemValue(ctx, name, valid) && valid != 0;
}

// After a table was read again the rules apply again.
void Reapply(CVekBnkContext& ctx, const CStringA& itemName, const char* name, int (*reread)(CVekBnkContext&)) {
  if (NoticeApplies(ctx, itemName, name) && reread(ctx)) ApplyEntries(ctx);
}

}  // namespace

// A table that cannot be read keeps the words and the measured sensors read before, so the rules
// that apply meanwhile see the sensors as they were.
int AnalyseSensorTable(CVekBnkContext& ctx) {
  std::vector<std::uint16_t> words;
  if (!ReadDataWords(ctx, ctx.sensorTableName, words)) return 0;
  ctx.sensorTable = std::move(words);
  ctx.sensorSet.clear();
  const SensorConfigTable sensors(ctx.sensorTable);
  if (GetVariableAccess(ctx, ctx.sensorTableName) != 1 || !sensors.IsUsable()) return 1;
  for (int entry = 0; entry < sensors.EntryCount(); ++entry)
    if (sensors.IsMeasured(entry)) ctx.sensorSet.insert(sensors.Identifier(entry));
  return 1;
}

int AnalyseCommandTable(CVekBnkContext& ctx) { return ReadDataWords(ctx, ctx.commandTableName, ctx.commandTable); }

int ReadEngineTable(CVekBnkContext& ctx) { return ReadDataWords(ctx, ctx.engineTableName, ctx.engineTable); }

int ReadOptionWord(CVekBnkContext& ctx) {
  std::int32_t value = 0;
  if (!ReadDataInt(ctx, ctx.optionWordName, value)) return 0;
  ctx.optionWord = static_cast<std::uint16_t>(value & 0xFFFF);
  return 1;
}

void OnSensorTableChanged(CVekBnkContext& ctx, const char* name) {
  Reapply(ctx, ctx.sensorTableName, name, &AnalyseSensorTable);
}

void OnCommandTableChanged(CVekBnkContext& ctx, const char* name) {
  Reapply(ctx, ctx.commandTableName, name, &AnalyseCommandTable);
}

void OnEngineTableChanged(CVekBnkContext& ctx, const char* name) {
  Reapply(ctx, ctx.engineTableName, name, &ReadEngineTable);
}

void OnOptionWordChanged(CVekBnkContext& ctx, const char* name) {
  if (!NoticeApplies(ctx, ctx.optionWordName, name) || !ReadOptionWord(ctx)) return;
  if (ctx.editInProgress) ctx.flags |= bank_flags::kApplyPending;
  else ApplyEntries(ctx);
}
