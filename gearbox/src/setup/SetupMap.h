// The edited copy of the gearbox map that a set-up dialog works on: where it starts from and the
// rules that bring it into the shape its pages can show.
#pragma once

#include <cstdint>
#include <vector>

#include "config/InputRange.h"

class CVekGeaContext;

using SetupWords = std::vector<std::uint16_t>;

// The range a set-up dialog keeps the values of a role input in: the input's range, or 0..5000
// when the host cannot give the range of a calculated input (the failure has been reported).
ValueRange SetupRange(CVekGeaContext& ctx, int role);

// The received map, unless its format is unknown or it is no whole map of the current layout
// (shorter than the fixed words, word 0 not its byte size, a partial gear record): then the
// default map with one neutral gear. The second member tells which.
struct StartingMap {
  SetupWords words;
  bool isDefault;
};
StartingMap StartFrom(std::int32_t configState, const SetupWords& received);

// Resets the words of the other gearbox kinds (speed-ratio and paddle-shift values), keeping
// the lever, shift and scale-input words; word 36 (minimum accelerator of an automatic upshift)
// takes the value given.
void ResetOtherKindWords(SetupWords& map, std::uint16_t autoUpshiftAccelerator);

// Gear count brought to 1..the maximum (gears cut from the end, or one neutral gear spanning the
// position range); every gear's limits within the range with the low limit not above the high
// one; name codes within reverse .. the last forward gear. Speed ratios stay.
void NormaliseGearList(CVekGeaContext& ctx, SetupWords& map);

// A lever switch input exists (its kind has a measured bit).
bool HasLeverSwitch(const CVekGeaContext& ctx);
// With a lever switch input: word 16 within the machine's options, the switch type kept only when
// it is one type the switch input allows, otherwise chosen from them; an analog switch's levels
// within the switch range, an on-off switch's levels 0 and 65535.
void NormaliseLeverSwitch(CVekGeaContext& ctx, SetupWords& map);
// Without one: no option, switch levels 0 and 65535, words 19..21 cleared.
void ClearLeverSwitch(SetupWords& map);

// The shift timing and intervention thresholds at most their largest values.
void LimitShiftValues(SetupWords& map);

// An on-off switch allows no downshift intervention, a blip needs a motorised throttle, and
// "during all the programmed time" needs an upshift intervention and a gap time.
void ApplyLeverInterventionRules(const CVekGeaContext& ctx, SetupWords& map);

// The edited copy of a potentiometer set-up dialog (full rights and restricted): a map of another
// gearbox kind keeps only what these dialogs show, and one that is not yet valid, and the default
// map, are brought into a shape their pages can show. Word 36 takes the value given in the default
// map too.
SetupWords PotentiometerSetupMap(CVekGeaContext& ctx, const SetupWords& received, std::uint16_t autoUpshiftAccelerator);

// Word 0 after the map has grown or shrunk.
void UpdateByteSize(SetupWords& map);
