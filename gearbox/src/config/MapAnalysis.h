// What the gearbox learns from the other plug-ins' tables: from the inputs map the kind of each
// role and speed input (and the variable behind a calculated input), from the commands map
// whether the paddle valves, the compressor and a motorised throttle are driven.
#pragma once

#include <cstdint>

class CVekGeaContext;

// The kind mask of an inputs-map record's type code (codes below 256 have none).
std::uint32_t InputKind(std::uint16_t typeCode);
// 1 when the map could be analysed; the context's flags, kinds and sources are set from it.
int AnalyseInputsMap(CVekGeaContext& ctx);
int AnalyseCommandsMap(CVekGeaContext& ctx);
