/*
 * Mirrors map words, states and scale inputs between a phase map and the second map of its pilot
 * command. PhaseMapSide holds pointers to context members, so the same functions serve both sides.
 * BindPhaseMapPilot has to set a pilot first: without one PilotMap is empty and the change
 * handlers return. Requests to the host may end with the configuration closed, so the serial is
 * compared again before the work goes on.
 */
#include "maps/PhaseMaps.h"

#include "config/Catalogue.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "runtime/host_access.h"
#include "runtime/map_block.h"

namespace {

using Words = std::vector<std::uint16_t>;

// The map's words, when the host says they are to be acted on and they form a map.
bool ReadValidMap(CVekCmdContext& ctx, const CStringA& map, Words& words) {
  std::int32_t valid = 0;
  std::uint32_t serial = ctx.Serial();
  if (!ReadItemValue(ctx, map, valid) || valid == 0 || !ctx.SameConfiguration(serial)) return false;
  return ReadDataWords(ctx, map, words) && ctx.SameConfiguration(serial) && CheckMapBlock(words);
}

// Marks the side's next notice as this write's echo; a write the host refuses causes none.
bool WriteOwnMap(CVekCmdContext& ctx, const PhaseMapSide& side, const CStringA& map, const Words& words) {
  // Set before the write, because the notice may arrive while the write is still running and would
  // otherwise be copied back as a foreign change.
  ctx.state |= side.echoBit;
  if (WriteDataWords(ctx, map, words)) return true;
  ctx.state &= ~side.echoBit;
  return false;
}

// The second map of the side's pilot; "" when there is none.
CStringA PilotMap(const CVekCmdContext& ctx, const PhaseMapSide& side) {
  // The range test matters after a close: DropCommands empties map2Names but leaves the pilot
  // index as it was.
  std::int32_t p = ctx.*side.pilot;
  return p >= 0 && static_cast<std::size_t>(p) < ctx.map2Names.size() ? ctx.map2Names[static_cast<std::size_t>(p)]
                                                                       : CStringA();
}

}  // namespace

const PhaseMapSide& MpcSide() {
  static const PhaseMapSide side{&CVekCmdContext::mpcCommand, &CVekCmdContext::phaseMapMpc,
                                 CVekCmdContext::kOwnMpcWrite, kPhaseMapMpcPilot};
  return side;
}

const PhaseMapSide& MpdSide() {
  static const PhaseMapSide side{&CVekCmdContext::mpdCommand, &CVekCmdContext::phaseMapMpd,
                                 CVekCmdContext::kOwnMpdWrite, kPhaseMapMpdPilot};
  return side;
}

void OnPhaseMapChanged(CVekCmdContext& ctx, const PhaseMapSide& side, const char* name) {
  if (!ctx.Configured()) return;
  // One notice is swallowed per write, whichever map it names, since the side writes in both
  // directions with the same bit.
  if (ctx.state & side.echoBit) {
    ctx.state &= ~side.echoBit;
    return;
  }
  CStringA pilotMap = PilotMap(ctx, side);
  // Both names are held as copies, so they stay usable if a request below ends with the command
  // names dropped.
  CStringA phaseMap = ctx.*side.phaseMap;
  if (pilotMap.IsEmpty() || !name) return;
  std::uint32_t serial = ctx.Serial();
  Words words;
  if (phaseMap == name) {
    // The pilot map is triggered only after a successful write and only from machine 8 on; machine
    // 7 gets the copy alone. The opposite direction never triggers.
    if (!ReadValidMap(ctx, phaseMap, words) || !WriteOwnMap(ctx, side, pilotMap, words)) return;
    // The machine runs on the pilot map.
    if (ctx.SameConfiguration(serial) && ctx.machine >= CVekCmdContext::kFirstLiveMachine) TriggerItem(ctx, pilotMap);
  } else if (pilotMap == name) {
    if (ReadValidMap(ctx, pilotMap, words)) WriteOwnMap(ctx, side, phaseMap, words);
  }
}

// States travel one way, from the pilot's map to the phase map; a notice that names the phase map
// is ignored.
void OnPhaseMapStateChanged(CVekCmdContext& ctx, const PhaseMapSide& side, const char* name) {
  if (!ctx.Configured()) return;
  CStringA pilotMap = PilotMap(ctx, side);
  if (pilotMap.IsEmpty() || !name || pilotMap != name) return;
  std::uint32_t serial = ctx.Serial();
  std::int32_t state = 0;
  if (ReadItemState(ctx, pilotMap, state) && ctx.SameConfiguration(serial))
    WriteItemState(ctx, ctx.*side.phaseMap, state);
}

// The caller must pass an index that exists in map2Names and records, as neither access is
// checked. Names and record are copied up front because a close during a request would empty those
// vectors.
void BindPhaseMapPilot(CVekCmdContext& ctx, const PhaseMapSide& side, std::size_t i) {
  std::uint32_t serial = ctx.Serial();
  const CStringA pilotMap = ctx.map2Names[i];
  const CStringA phaseMap = ctx.*side.phaseMap;
  const Words record = ctx.records[i];
  // Binding the same command again skips the copy of words and state and only renews the scale
  // inputs.
  if (ctx.*side.pilot != static_cast<std::int32_t>(i)) {
    ctx.*side.pilot = static_cast<std::int32_t>(i);
    Words words;
    // Words that form no valid map are not copied, yet the state below still is.
    if (ReadDataWords(ctx, pilotMap, words) && ctx.SameConfiguration(serial) && CheckMapBlock(words))
      WriteOwnMap(ctx, side, phaseMap, words);
    std::int32_t state = 0;
    if (!ctx.SameConfiguration(serial)) return;
    if (ReadItemState(ctx, pilotMap, state) && ctx.SameConfiguration(serial)) WriteItemState(ctx, phaseMap, state);
  }
  if (ctx.SameConfiguration(serial)) WriteItemInt40062(ctx, phaseMap, ScaleInputId(record, kRecordMap2Vertical));
  if (ctx.SameConfiguration(serial)) WriteItemInt40064(ctx, phaseMap, ScaleInputId(record, kRecordMap2Horizontal));
}
