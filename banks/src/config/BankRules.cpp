#include "config/BankRules.h"

#include <optional>

#include "core/CVekBnkContext.h"

namespace {

// A 34-word engine table carries the engine mask the 4-name rule tests.
constexpr std::size_t kEngineTableWords = 34;
constexpr std::size_t kEngineMaskWord = 7;

// The names a rule chooses as the map's scale inputs; none where it leaves an input alone.
struct Choice {
  const CStringA* horizontal = nullptr;
  const CStringA* vertical = nullptr;
};

// What one rule writes, copied out of the rule: a reported failure lets the host call the
// plug-in, and a close then drops the rules.
struct Writes {
  CStringA map;
  std::optional<CStringA> horizontal, vertical;
};

bool Measured(const CVekBnkContext& ctx, std::int32_t sensor) { return ctx.sensorSet.count(sensor) != 0; }

Choice ChooseBySensorEngine(const CVekBnkContext& ctx, const BnkEntry& entry) {
  if (ctx.engineTable.size() != kEngineTableWords) return {};
  const NameArray& n = entry.datNames;
  const std::uint16_t mask = ctx.engineTable[kEngineMaskWord];
  if (!Measured(ctx, entry.CN0) || !Measured(ctx, entry.CN1) || mask == 0) return {&n[1]};
  return {(entry.CN2 & mask) ? &n[3] : &n[2]};
}

Choice Choose(const CVekBnkContext& ctx, const BnkEntry& entry) {
  const NameArray& n = entry.datNames;
  const bool s = entry.CN0 != 0 && Measured(ctx, entry.CN0);
  const bool o = (entry.CN3 & ctx.optionWord) != 0;
  switch (n.size()) {
    case 3: return {s ? &n[2] : &n[1]};
    case 5: return {s ? &n[2] : &n[1], s ? &n[4] : &n[3]};
    case 7: return {s ? (o ? &n[4] : &n[3]) : (o ? &n[2] : &n[1]), s ? &n[6] : &n[5]};
    case 4: return ChooseBySensorEngine(ctx, entry);
    default: return {};
  }
}

std::optional<CStringA> Copy(const CStringA* name) { return name ? std::optional<CStringA>(*name) : std::nullopt; }

Writes RuleWrites(const CVekBnkContext& ctx, const BnkEntry& entry) {
  if (entry.mapLeftOut || entry.datNames.empty()) return {};
  const Choice choice = Choose(ctx, entry);
  return {entry.datNames[0], Copy(choice.horizontal), Copy(choice.vertical)};
}

// An identifier the host cannot give (the failure is reported) is not written.
void WriteInput(CVekBnkContext& ctx, int (*write)(MachineContext&, const char*, std::int32_t), const CStringA& map,
                const std::optional<CStringA>& name) {
  std::int32_t id = 0;
  if (name && ReadVariableId(ctx, *name, id)) write(ctx, map, id);
}

}  // namespace

void ApplyEntries(CVekBnkContext& ctx) {
  for (std::size_t k = 0; k < ctx.entries.size(); ++k) {
    const Writes writes = RuleWrites(ctx, *ctx.entries[k]);
    WriteInput(ctx, &WriteItemInt40064, writes.map, writes.horizontal);
    WriteInput(ctx, &WriteItemInt40062, writes.map, writes.vertical);
  }
}
