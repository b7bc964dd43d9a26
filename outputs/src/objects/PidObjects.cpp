/*
 * Holds the tables that tie PID loops to their host objects, and the walk that refreshes those
 * objects. FindPidMapRow and DefaultPidInput are plain lookups by one object bit: the first gives
 * the two maps of the loop, the second the variable to use when the record names no input. The two
 * update functions pass their own table to RefreshObjects, which gives up as soon as the
 * configuration it started with is gone.
 */
#include "objects/PidObjects.h"

#include <array>
#include <span>

#include "config/Catalogue.h"
#include "core/CVekCmdContext.h"
#include "runtime/host_access.h"

namespace {

// The motorized throttle of bank 1 and electric motor 1 share their maps.
constexpr std::array<PidMapRow, 6> kPidMapRows = {{
    {kElectricMotor1, "MAP_ELMOT_DERI_0", "MAP_ELMOT_INTC_0"},
    {kElectricMotor2, "MAP_ELMOT_DERI_1", "MAP_ELMOT_INTC_1"},
    {kThrottleBank1, "MAP_ELMOT_DERI_0", "MAP_ELMOT_INTC_0"},
    {kThrottleBank2, "MAP_ELPBN_DERI_0", "MAP_ELPBN_INTC_0"},
    {kValveLift1, "MAP_VVLFT_DERI_0", "MAP_VVLFT_INTC_0"},
    {kValveLift2, "MAP_VVLFT_DERI_1", "MAP_VVLFT_INTC_1"},
}};

// An object to refresh: its data, and its variable too when `variable` is set.
struct PidRefresh {
  const char* name;
  // False for the maps in both tables below: only their data is refreshed.
  bool variable;
};

constexpr PidRefresh kCamshaftObjects[] = {
    {"CAMRCO_MINI_0", true},        {"CAMRCO_MAXI_0", true},        {"RCO_CAMSHAFT_0", true},
    {"INTG_CAMSHAFT_0", true},      {"DERI_CAMSHAFT_0", true},      {"MAP_CAMSHAFT_DERI_0", false},
    {"MAP_CAMSHAFT_INTC_0", false}, {"MAP_CAMSHAFT_INTD_0", false}, {"RCO_CAMSHAFT_1", true},
    {"INTG_CAMSHAFT_1", true},      {"DERI_CAMSHAFT_1", true},      {"MAP_CAMSHAFT_DERI_1", false},
    {"MAP_CAMSHAFT_INTC_1", false}, {"MAP_CAMSHAFT_INTD_1", false}, {"CEMRCO_MINI_0", true},
    {"CEMRCO_MAXI_0", true},        {"RCO_CEMSHAFT_0", true},       {"INTG_CEMSHAFT_0", true},
    {"DERI_CEMSHAFT_0", true},      {"MAP_CEMSHAFT_DERI_0", false}, {"MAP_CEMSHAFT_INTC_0", false},
    {"MAP_CEMSHAFT_INTD_0", false}, {"RCO_CEMSHAFT_1", true},       {"INTG_CEMSHAFT_1", true},
    {"DERI_CEMSHAFT_1", true},      {"MAP_CEMSHAFT_DERI_1", false}, {"MAP_CEMSHAFT_INTC_1", false},
    {"MAP_CEMSHAFT_INTD_1", false},
};

// The maps of the second throttle bank (MAP_ELPBN) are refreshed with the motors; the valve lift
// maps are in neither table.
constexpr PidRefresh kMotorObjects[] = {
    {"RCO_ELMOT_0", true},       {"PROP_ELMOT_0", true},      {"INTG_ELMOT_0", true},
    {"DERI_ELMOT_0", true},      {"RCO_ELMOT_1", true},       {"PROP_ELMOT_1", true},
    {"INTG_ELMOT_1", true},      {"DERI_ELMOT_1", true},      {"MAP_ELMOT_RCO_0", false},
    {"MAP_ELMOT_DERI_0", false}, {"MAP_ELMOT_INTC_0", false}, {"MAP_ELPBN_DERI_0", false},
    {"MAP_ELPBN_INTC_0", false}, {"MAP_ELMOT_RCO_1", false},  {"MAP_ELMOT_DERI_1", false},
    {"MAP_ELMOT_INTC_1", false},
};

// The variable is refreshed also after a failed refresh of the data.
void RefreshObjects(CVekCmdContext& ctx, std::span<const PidRefresh> objects) {
  // Taken once before the loop, so that a configuration closed or replaced by any refresh ends the
  // whole walk.
  std::uint32_t serial = ctx.Serial();
  for (const PidRefresh& object : objects) {
    if (!VariableExists(ctx, object.name)) continue;
    RefreshItem(ctx, object.name);
    // Checked between the two requests as well, since the first may already have ended the
    // configuration.
    if (!ctx.SameConfiguration(serial)) return;
    if (object.variable) RefreshItemVariable(ctx, object.name);
    if (!ctx.SameConfiguration(serial)) return;
  }
}

}  // namespace

// Matches one exact bit; a mask of several bits finds no row. ResolvePidRow dereferences the
// result unchecked, so each bit it is given needs a row in the table.
const PidMapRow* FindPidMapRow(std::uint32_t objectBit) {
  for (const PidMapRow& row : kPidMapRows)
    if (row.objectBit == objectBit) return &row;
  return nullptr;
}

// The negative-output flag of the loop's own side picks the position variable over the difference.
// For example, kThrottleBank1 with throttlePair set and negAsync1 clear gives "DIF_PAPBANK_0";
// with both clear it gives "DIF_THROTTLE_0".
const char* DefaultPidInput(std::uint32_t objectBit, const PidInputFlags& flags) {
  switch (objectBit) {
    case kElectricMotor1: return flags.negAsync1 ? "POS_ELMOT_0" : "DIF_ELMOT_0";
    case kElectricMotor2: return flags.negAsync2 ? "POS_ELMOT_1" : "DIF_ELMOT_1";
    case kThrottleBank1:
      if (flags.throttlePair) return flags.negAsync1 ? "PAP_BANK_0" : "DIF_PAPBANK_0";
      return flags.negAsync1 ? "POS_THROTTLE_0" : "DIF_THROTTLE_0";
    // Bank 2 has no names for a single throttle, so throttlePair plays no part here.
    case kThrottleBank2: return flags.negAsync2 ? "PAP_BANK_1" : "DIF_PAPBANK_1";
    // The valve lift loops take their position variable whatever the flags say.
    case kValveLift1: return "POS_VVLIFT_0";
    case kValveLift2: return "POS_VVLIFT_1";
    default: return "";
  }
}

void UpdateCamshaftPidObjects(CVekCmdContext& ctx) { RefreshObjects(ctx, kCamshaftObjects); }
void UpdateMotorPidObjects(CVekCmdContext& ctx) { RefreshObjects(ctx, kMotorObjects); }
