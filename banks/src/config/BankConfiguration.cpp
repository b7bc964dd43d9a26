#include "config/BankConfiguration.h"

#include "config/BankConfigText.h"
#include "config/BankTables.h"
#include "core/CVekBnkContext.h"
#include "pairs/MapPairs.h"

namespace {

// Elements of the bank configuration table.
constexpr std::size_t kTextElement = 1;
constexpr std::size_t kSensorTableElement = 2;
constexpr std::size_t kCommandTableElement = 3;
constexpr std::size_t kEngineTableElement = 4;
constexpr std::size_t kOptionWordElement = 5;
constexpr std::size_t kFirstPairElement = 6;  // then the first and the second map of each pair

// A map the host lets configurations name.
bool IsConfigurationItem(CVekBnkContext& ctx, const CStringA& name) {
  std::int32_t flag12 = 0, flag10 = 0;
  return ReadItemInt40012(ctx, name, flag12) && flag12 != 0 && ReadItemInt40010(ctx, name, flag10) && flag10 != 0;
}

// Without a text item the configuration has no rules; a text that cannot be read or parsed makes
// it unusable.
int LoadText(CVekBnkContext& ctx, std::int32_t id) {
  CStringA textName;
  if (!ResolveVariableName(ctx, id, textName)) return 1;
  ActionBlock text{0, nullptr};
  return ReadDataRaw(ctx, textName, text) && ParseBankConfigText(ctx, text);
}

// Pairs whose maps the host does not let configurations name are left out; a map identifier
// without a name makes the configuration unusable.
int LoadPairs(CVekBnkContext& ctx, const std::vector<std::int32_t>& table) {
  for (std::size_t k = kFirstPairElement; k + 1 < table.size(); k += 2) {
    CStringA first, second;
    if (!ResolveVariableName(ctx, table[k], first) || !ResolveVariableName(ctx, table[k + 1], second)) return 0;
    if (!IsConfigurationItem(ctx, first) || !IsConfigurationItem(ctx, second)) continue;
    AddPair(ctx, first, second);
  }
  return 1;
}

}  // namespace

int LoadConfiguration(CVekBnkContext& ctx, const char* name) {
  std::vector<std::int32_t> table;
  if (!ReadDataInts(ctx, name, table)) return 0;
  if (table.size() <= kFirstPairElement || table.size() % 2 != 0) return 0;
  return ResolveVariableName(ctx, table[kSensorTableElement], ctx.sensorTableName) && AnalyseSensorTable(ctx) &&
         ResolveVariableName(ctx, table[kCommandTableElement], ctx.commandTableName) && AnalyseCommandTable(ctx) &&
         ResolveVariableName(ctx, table[kEngineTableElement], ctx.engineTableName) && ReadEngineTable(ctx) &&
         ResolveVariableName(ctx, table[kOptionWordElement], ctx.optionWordName) && ReadOptionWord(ctx) &&
         LoadText(ctx, table[kTextElement]) && LoadPairs(ctx, table);
}
