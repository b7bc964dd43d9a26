/*
 * Makes the map a paddle-shift dialog edits from the received words or a default one. Fields these
 * dialogs do not edit get fixed values, options the machine lacks are masked out, and gears,
 * switch and times are brought into range. The throttle rule comes last and is also callable
 * alone, for the edited map.
 */
#include "setup/PaddleSetupMap.h"

#include <algorithm>

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"

namespace {

constexpr std::uint16_t kLeverAndInterventions = 0xFC83;  // word 16 without the speed sources
constexpr std::uint16_t kShiftTimeAccelerator = 1000;     // word 15: not edited by these dialogs
constexpr std::uint16_t kThrottleBlip = 0x1000;
constexpr std::uint16_t kNoLevel = 65535;
constexpr std::uint16_t kMinWaitTime = 100, kMaxWaitTime = 10000;  // ms

}  // namespace

SetupWords PaddleSetupMap(CVekGeaContext& ctx, const SetupWords& received, std::uint16_t autoUpshiftAccelerator) {
  StartingMap start = StartFrom(ctx.configState, received);
  SetupWords map = start.words;
  if (start.isDefault) {
    map[cfg::kAutoUpshiftAccelerator] = autoUpshiftAccelerator;
  } else {
    map[cfg::kOptions] &= kLeverAndInterventions;
    // Clears words 19, 20 and 21; the end position itself is not included.
    std::fill(map.begin() + 19, map.begin() + 22, 0);
    map[cfg::kUpshiftMinAccelerator] = kShiftTimeAccelerator;
  }
  // Applies to default and received maps alike, so neither can carry an option bit the machine
  // does not have.
  map[cfg::kOptions] &= static_cast<std::uint16_t>(ctx.optionBits);
  map[cfg::kPaddleOptions] &= static_cast<std::uint16_t>(ctx.paddleOptionMask);
  NormaliseGearList(ctx, map);
  if (HasLeverSwitch(ctx)) {
    NormaliseLeverSwitch(ctx, map);
    map[cfg::kDownshiftMinSpeed] = std::min(map[cfg::kDownshiftMinSpeed], cfg::kMaxEngineSpeed);
    map[cfg::kUpshiftMinSpeed] = std::min(map[cfg::kUpshiftMinSpeed], cfg::kMaxEngineSpeed);
  } else {
    // Without a lever switch the type bits are cleared and the levels and speeds take fixed
    // values, whatever was received.
    map[cfg::kOptions] &= static_cast<std::uint16_t>(~cfg::kSwitchTypes);
    map[cfg::kDownSwitchLevel] = 0;
    map[cfg::kUpSwitchLevel] = kNoLevel;
    map[cfg::kDownshiftMinSpeed] = cfg::kMaxEngineSpeed;
    map[cfg::kUpshiftMinSpeed] = cfg::kMaxEngineSpeed;
  }
  // A received 50 becomes 100 and 20000 becomes 10000.
  map[cfg::kGapTime] = std::clamp(map[cfg::kGapTime], kMinWaitTime, kMaxWaitTime);
  ApplyPaddleFinalRules(ctx, map);
  return map;
}

void ApplyPaddleFinalRules(const CVekGeaContext& ctx, SetupWords& map) {
  // Only ever clears the bit, so running it again on the same map changes nothing more.
  if (!ctx.throttleCommand) map[cfg::kOptions] &= static_cast<std::uint16_t>(~kThrottleBlip);
}
