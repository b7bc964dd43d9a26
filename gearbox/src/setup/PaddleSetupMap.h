// The edited copy of a paddle-shift set-up dialog (full rights and restricted).
#pragma once

#include <cstdint>

#include "setup/SetupMap.h"

class CVekGeaContext;

// The received map (or, for an unknown format or a map that is no whole map, the default map
// with word 36 as given) without the words of the lever-only and speed-ratio gearboxes, within
// the machine's option bits and paddle options, with a gear list the pages can show, the lever
// switch values of the switch input (none without one), a wait time of 100..10000 ms, and no
// throttle blip without a motorised throttle.
SetupWords PaddleSetupMap(CVekGeaContext& ctx, const SetupWords& received, std::uint16_t autoUpshiftAccelerator);

// OnOK's last rule: without a motorised throttle no blip.
void ApplyPaddleFinalRules(const CVekGeaContext& ctx, SetupWords& map);
