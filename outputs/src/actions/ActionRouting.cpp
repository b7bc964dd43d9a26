#include "actions/ActionRouting.h"

#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"

namespace {

// A fixed map: the commands it belongs to, by code, and the dialog that edits it.
struct FixedMap {
  const char* name;
  std::uint16_t code;           // carried by a command whose status is 0 or more
  std::uint16_t anyStatusCode;  // carried by a command of any status; 0 for none
  EditDialog dialog;
  std::int32_t selector;
};

constexpr std::int32_t Fixed(std::int32_t input) { return input << kFixedInputShift; }

constexpr FixedMap kFixedMaps[] = {
    {"MAP_ELMOT_CONS_0", 0x280A, 0, EditDialog::Map, 0},
    {"MAP_ELMOT_CONS_1", 0x280B, 0, EditDialog::Map, 0},
    {"MAP_ELMOT_DERI_0", 0x280A, 0x2808, EditDialog::MotorMap, Fixed(0)},
    {"MAP_ELMOT_INTC_0", 0x280A, 0x2808, EditDialog::MotorMap, Fixed(0) | kIntegralTerm},
    {"MAP_ELMOT_DERI_1", 0x280B, 0, EditDialog::MotorMap, Fixed(1)},
    {"MAP_ELMOT_INTC_1", 0x280B, 0, EditDialog::MotorMap, Fixed(1) | kIntegralTerm},
    {"MAP_ELPBN_DERI_0", 0x2809, 0, EditDialog::MotorMap, Fixed(1)},
    {"MAP_ELPBN_INTC_0", 0x2809, 0, EditDialog::MotorMap, Fixed(1) | kIntegralTerm},
    {"MAP_VVLFT_DERI_0", 0x281A, 0, EditDialog::MotorMap, Fixed(2)},
    {"MAP_VVLFT_INTC_0", 0x281A, 0, EditDialog::MotorMap, Fixed(2) | kIntegralTerm},
    {"MAP_VVLFT_DERI_1", 0x281C, 0, EditDialog::MotorMap, Fixed(3)},
    {"MAP_VVLFT_INTC_1", 0x281C, 0, EditDialog::MotorMap, Fixed(3) | kIntegralTerm},
};

// The first command that carries the map's code with a status of 0 or more (a command without
// status counts as -1), or its any-status code; -1 when none. A record too short for its code
// carries none.
std::int32_t FindMapCommand(const CVekCmdContext& ctx, const FixedMap& map) {
  for (std::size_t i = 0; i < ctx.CommandCount(); ++i) {
    const std::uint16_t code = ctx.RecordWord(i, kRecordCode);
    const auto index = static_cast<std::int32_t>(i);
    if (map.anyStatusCode != 0 && code == map.anyStatusCode) return index;
    if (ctx.GetCommandStatus(index) >= 0 && code == map.code) return index;
  }
  return -1;
}

std::optional<EditRoute> Found(std::int32_t command, EditDialog dialog, std::int32_t selector = 0) {
  if (command < 0) return std::nullopt;
  return EditRoute{command, dialog, selector};
}

}  // namespace

std::optional<EditRoute> RouteSetAction(const CVekCmdContext& ctx, const CStringA& target) {
  if (auto route = Found(ctx.FindCommandBySettingsItem(target), EditDialog::Settings)) return route;
  if (auto route = Found(ctx.FindCommandByMap1(target), EditDialog::Map)) return route;
  if (auto route = Found(ctx.FindCommandByMap2(target), EditDialog::Map, kSecondMap)) return route;
  if (target == ctx.phaseMapMpc && ctx.mpcCommand != -1) return EditRoute{ctx.mpcCommand, EditDialog::Map, kSecondMap};
  if (target == ctx.phaseMapMpd && ctx.mpdCommand != -1) return EditRoute{ctx.mpdCommand, EditDialog::Map, kSecondMap};
  for (const FixedMap& map : kFixedMaps)
    if (target == map.name)
      if (auto route = Found(FindMapCommand(ctx, map), map.dialog, map.selector)) return route;
  return std::nullopt;
}
