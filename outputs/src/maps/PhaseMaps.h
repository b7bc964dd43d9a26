// The two engine-synchronous phase maps, MAP_PHASE_MPC and MAP_PHASE_MPD, kept equal to the
// second map of the command that pilots each (a 0x4001 or 0x4002 configuration): a change of the
// phase map is copied to the pilot's map (and sent to a live machine), a change of the pilot's
// map or of its state is copied to the phase map. Each side ignores the notice its own write
// causes once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"

class CVekCmdContext;

struct PhaseMapSide {
  std::int32_t CVekCmdContext::*pilot;   // the piloting command, -1 when none
  CStringA CVekCmdContext::*phaseMap;
  std::uint32_t echoBit;                 // of the context's state word
  std::uint32_t objectBit;               // of the catalogue's object bits
};

const PhaseMapSide& MpcSide();
const PhaseMapSide& MpdSide();

// The change notices of either side, for the item the host names.
void OnPhaseMapChanged(CVekCmdContext& ctx, const PhaseMapSide& side, const char* name);
void OnPhaseMapStateChanged(CVekCmdContext& ctx, const PhaseMapSide& side, const char* name);

// Command i is the side's pilot from now on: when it was not, the phase map takes its second
// map and that map's state once; in every case the phase map takes its scale inputs.
void BindPhaseMapPilot(CVekCmdContext& ctx, const PhaseMapSide& side, std::size_t i);
