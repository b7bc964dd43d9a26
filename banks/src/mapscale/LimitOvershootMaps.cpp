/*
 * Holds the fixed table that ties a map's name to its edit kind, option bit and two candidate
 * variables, and searches it by name or by kind; a search without a match gives null, so the
 * result needs a test before use.
 */
#include "mapscale/LimitOvershootMaps.h"

#include "core/CVekBnkContext.h"

namespace {

constexpr std::int32_t kTurboBank0 = 1;
const char* const kBankPressure = "PRS_BANK_0";

// In each row kind and bit are the same number: 256 is 0x0100.
constexpr LimitOvershootMap kMaps[] = {
    {"MAP_TURBO_LOVR_0", kTurboBank0, 0x0001, "PRS_INTAKE_0", "ECART_PRSTUR_0"},
    {"MAP_TUREG_LOVR_0", 2, 0x0002, "TURBO_RPMMES_0", "ECART_REGTUR_0"},
    {"MAP_TURBO_LOVR_2", 256, 0x0100, "PRS_INTAKE_0", "ECART_PRSTUR_2"},
    {"MAP_TUREG_LOVR_2", 512, 0x0200, "TURBO_RPMMES_2", "ECART_REGTUR_2"},
};

// A missing variable or an unreadable identifier counts as not measured.
bool IsMeasuredSensor(CVekBnkContext& ctx, const char* name) {
  std::int32_t id = 0;
  return VariableExists(ctx, name) && ReadVariableId(ctx, name, id) && ctx.sensorSet.count(id) != 0;
}

}  // namespace

const LimitOvershootMap* FindLimitOvershootMap(const CStringA& name) {
  for (const LimitOvershootMap& map : kMaps)
    if (name == map.name) return &map;
  return nullptr;
}

const LimitOvershootMap* LimitOvershootMapOfKind(std::int32_t kind) {
  for (const LimitOvershootMap& map : kMaps)
    if (map.kind == kind) return &map;
  return nullptr;
}

CStringA MeasuredChoice(CVekBnkContext& ctx, const LimitOvershootMap& map) {
  if (map.kind == kTurboBank0 && IsMeasuredSensor(ctx, kBankPressure)) return kBankPressure;
  return map.measured;
}
