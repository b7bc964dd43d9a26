/*
 * Builds the words that the speed-ratio dialog edits, starting from the received map or the
 * default, as StartFrom decides. A map that is not the default loses its paddle settings. The gear
 * list, delays and speed source are corrected only when the map is the default or not yet valid.
 * The mask on word 16 comes last and applies in either case.
 */
#include "ratio/RatioSetupMap.h"

#include <algorithm>
#include <bit>

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"

namespace {

constexpr std::uint16_t kMaxDelay = 10000;  // ms
// The limits of a gear recognised by its speed ratio are not shown and span the whole range.
constexpr std::uint16_t kLowLimit = 0, kHighLimit = 5000;

void ResetPaddleWords(SetupWords& map) {
  map[cfg::kPaddleOptions] = 0;
  map[cfg::kCompressorStart] = 0;
  map[cfg::kCompressorStop] = 65535;
  // The end of a fill is exclusive: words 25 to 34 and, below, 37 to 44 become 0.
  std::fill(map.begin() + 25, map.begin() + 35, 0);
  map[cfg::kAutoUpshiftSpeed] = cfg::kMaxEngineSpeed;
  map[cfg::kAutoUpshiftAccelerator] = 1000;
  std::fill(map.begin() + 37, map.begin() + 45, 0);
}

void NormaliseRatioGears(CVekGeaContext& ctx, SetupWords& map) {
  NormaliseGearList(ctx, map);
  for (std::size_t at = cfg::kFixedWords; at + 1 < map.size(); at += cfg::kGearWords) {
    map[at] = kLowLimit;
    map[at + 1] = kHighLimit;
  }
}

// Only an active speed input may give the tailshaft speed, and only one.
void KeepOneActiveSource(const CVekGeaContext& ctx, SetupWords& map) {
  std::uint16_t& options = map[cfg::kOptions];
  // Inactive inputs go before the count: with 0x04 and 0x08 set and only the first input active,
  // 0x04 survives.
  for (std::size_t s = 0; s < kSpeedCount; ++s)
    if (!ctx.speedActive[s]) options &= static_cast<std::uint16_t>(~(cfg::kFirstSpeedSource << s));
  // Clearing the whole word loses nothing, as ApplyRatioFinalRules drops the other bits anyway.
  if (std::popcount(static_cast<unsigned>(options & cfg::kSpeedSources)) > 1) options = 0;
}

}  // namespace

SetupWords RatioSetupMap(CVekGeaContext& ctx, const SetupWords& received) {
  StartingMap start = StartFrom(ctx.configState, received);
  SetupWords map = start.words;
  if (!start.isDefault) ResetPaddleWords(map);
  if (ctx.configState < kValid || start.isDefault) {
    NormaliseRatioGears(ctx, map);
    map[cfg::kNewPositionTime] = std::min(map[cfg::kNewPositionTime], kMaxDelay);
    map[cfg::kLeaveGearTime] = std::min(map[cfg::kLeaveGearTime], kMaxDelay);
    KeepOneActiveSource(ctx, map);
  }
  ApplyRatioFinalRules(map);
  return map;
}

void ApplyRatioFinalRules(SetupWords& map) { map[cfg::kOptions] &= cfg::kSpeedSources; }
