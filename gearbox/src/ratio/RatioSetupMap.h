// The edited copy of the speed-ratio set-up dialog.
#pragma once

#include "setup/SetupMap.h"

class CVekGeaContext;

// The received map (or the default map) without the paddle-shift words; a map that is not yet
// valid gets a gear list of 1..maximum gears whose limits span 0..5000, delays of at most
// 10000 ms and at most one speed source, that of an active speed input. Word 16 keeps only the
// speed source.
SetupWords RatioSetupMap(CVekGeaContext& ctx, const SetupWords& received);

// OnOK's last rule: word 16 holds nothing but the speed source.
void ApplyRatioFinalRules(SetupWords& map);
