// The checks of the measurements' conversion maps (the map suits the channel configuration: one
// line or several, a lines scale input for speed conversion, on-off data for a hysteresis map)
// and average configuration blocks, each listed in its report window, marked for the host and
// setting its map's vertical scale input; and the write-back that keeps the mirror table and the
// partner variables in step.
#pragma once

#include <cstddef>

#include "config/Measurement.h"

class CVekSenContext;

// True when measurement i has a conversion map that is correct.
bool CheckConversionMap(CVekSenContext& ctx, std::size_t i);
// Every measurement, also after a false; true when all answered true.
bool CheckAllConversionMaps(CVekSenContext& ctx);
// True when measurement i has an average configuration block that is correct.
bool CheckAverageMap(CVekSenContext& ctx, std::size_t i);
bool CheckAllAverageMaps(CVekSenContext& ctx);
// False when the mirror table is no configuration item.
bool WriteBackTable(CVekSenContext& ctx);

// The map's flags mark it a hysteresis (on-off) map; no for words too short to hold the flags.
bool IsHysteresisMap(const Words& map);
