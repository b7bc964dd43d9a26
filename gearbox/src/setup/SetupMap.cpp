/*
 * Builds the copy of the gearbox map that a potentiometer set-up dialog edits, out of steps that
 * can also be called singly. PotentiometerSetupMap starts from the received words or the default
 * map, resets the words of the other gearbox kinds, repairs gears, switch and limits if the map is
 * the default one or not yet valid, and applies the intervention rules last. The steps change one
 * word vector in place and index its fixed words without a size check, so they need a map that has
 * passed StartFrom. Ranges and permitted options come from the context.
 */
#include "setup/SetupMap.h"

#include <algorithm>

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"
#include "runtime/type_codes.h"

namespace {

constexpr std::int32_t kMeasuredMaximum = 5000;  // mV
constexpr std::uint16_t kMaxTime = 10000;         // ms
constexpr std::uint16_t kMaxAccelerator = 1000;
constexpr std::uint16_t kNoLevel = 65535;         // the upshift level of an on-off switch
// Masking with it clears the bits 0x037C, so a received 0x040C becomes 0x0400.
constexpr std::uint16_t kLeverAndInterventions = 0xFC83;  // word 16 without the speed sources
constexpr std::uint16_t kUpshiftInterventions = 0x0400 | 0x0800 | 0x8000;
constexpr std::uint16_t kThrottleBlip = 0x1000, kCutIgnitionDown = 0x2000, kWholeProgrammedTime = 0x4000;
constexpr std::uint32_t kAnalogSwitchKinds = 0x6008, kOnOffSwitchKinds = 0x4110;

std::uint16_t Word16(std::int64_t value) { return static_cast<std::uint16_t>(value); }

// The type is compared as a whole, so no type bit or both bits together give false and
// NormaliseLeverSwitch then chooses one.
bool SwitchTypeAllowed(std::uint16_t type, std::uint32_t switchKind) {
  if (type == cfg::kAnalogSwitch) return (switchKind & kAnalogSwitchKinds) != 0;
  if (type == cfg::kOnOffSwitch) return (switchKind & kOnOffSwitchKinds) != 0;
  return false;
}

}  // namespace

ValueRange SetupRange(CVekGeaContext& ctx, int role) {
  ValueRange range = ReadInputRange(ctx, role);
  return range.known ? range : ValueRange{0, kMeasuredMaximum, true};
}

StartingMap StartFrom(std::int32_t configState, const SetupWords& map) {
  // The size test comes first because it guards the read of word 0 and the unsigned subtraction.
  // With 65 fixed words and 4 per gear, a map of 69 words passes when word 0 is 138.
  bool whole = map.size() >= cfg::kFixedWords && map[0] == map.size() * 2 &&
               (map.size() - cfg::kFixedWords) % cfg::kGearWords == 0;
  if (configState == kUnknownFormat || !whole) return {DefaultGearboxMap(), true};
  return {map, false};
}

void ResetOtherKindWords(SetupWords& map, std::uint16_t autoUpshiftAccelerator) {
  map[cfg::kOptions] &= kLeverAndInterventions;
  std::fill(map.begin() + 19, map.begin() + 24, 0);
  map[cfg::kCompressorStop] = 65535;
  std::fill(map.begin() + 25, map.begin() + 35, 0);
  map[cfg::kAutoUpshiftSpeed] = cfg::kMaxEngineSpeed;
  map[cfg::kAutoUpshiftAccelerator] = autoUpshiftAccelerator;
  std::fill(map.begin() + 37, map.begin() + 45, 0);
}

void UpdateByteSize(SetupWords& map) { map[0] = Word16(static_cast<std::int64_t>(map.size() * 2)); }

void NormaliseGearList(CVekGeaContext& ctx, SetupWords& map) {
  const ValueRange range = SetupRange(ctx, kGearPosition);
  const std::int32_t maxGears = ctx.maxGears;
  const std::int32_t n = GearboxConfig(map).GearCount();
  if (n > maxGears) {
    // The index of the first gear too many is also the wanted word count: a maximum of 4 gears
    // gives 65 + 16 = 81 words.
    map.resize(cfg::GearWord(static_cast<std::size_t>(maxGears), 0));
    UpdateByteSize(map);
  } else if (n == 0) {
    // A whole map without gears ends right after its fixed words, so the new record can go at the
    // end.
    map.insert(map.end(), {Word16(range.minimum), Word16(range.maximum), 0, cfg::kNeutral});
    UpdateByteSize(map);
  }
  const std::uint16_t lastName = Word16(cfg::kNeutral + maxGears);
  for (std::int32_t g = 0; g < GearboxConfig(map).GearCount(); ++g) {
    // These references hold because the map is not resized inside the loop.
    std::uint16_t& low = map[cfg::GearWord(static_cast<std::size_t>(g), cfg::kGearLow)];
    std::uint16_t& high = map[cfg::GearWord(static_cast<std::size_t>(g), cfg::kGearHigh)];
    std::uint16_t& name = map[cfg::GearWord(static_cast<std::size_t>(g), cfg::kGearName)];
    // Above the range: its high end; else below it: its low end.
    auto clampLimit = [&](std::uint16_t& limit) {
      if (limit > range.maximum) limit = Word16(range.maximum);
      else if (limit < range.minimum) limit = Word16(range.minimum);
    };
    clampLimit(low);
    clampLimit(high);
    // Both limits are in range by now, so lowering the low one keeps it there: 900 and 400 become
    // 400 and 400.
    low = std::min(low, high);
    if (name < cfg::kReverse) name = cfg::kNeutral;
    else if (name > lastName) name = lastName;
  }
}

void NormaliseLeverSwitch(CVekGeaContext& ctx, SetupWords& map) {
  const std::uint32_t switchKind = ctx.roleKind[kGearSwitch];
  std::uint16_t& options = map[cfg::kOptions];
  // Masking before the type is read makes a type the machine lacks count as missing, so it is
  // replaced below.
  options &= Word16(ctx.optionBits);
  const std::uint16_t type = options & cfg::kSwitchTypes;
  if (!SwitchTypeAllowed(type, switchKind)) {
    options &= ~cfg::kSwitchTypes;
    if (switchKind & kOnOffSwitchKinds) options |= Word16(ctx.optionBits & cfg::kOnOffSwitch);
    if (!(options & cfg::kOnOffSwitch)) options |= cfg::kAnalogSwitch;
  }
  if (options & cfg::kAnalogSwitch) {
    const ValueRange levels = SetupRange(ctx, kGearSwitch);
    map[cfg::kDownSwitchLevel] = levels.Clamp(map[cfg::kDownSwitchLevel]);
    map[cfg::kUpSwitchLevel] = levels.Clamp(map[cfg::kUpSwitchLevel]);
  } else {
    map[cfg::kDownSwitchLevel] = 0;
    map[cfg::kUpSwitchLevel] = kNoLevel;
  }
}

bool HasLeverSwitch(const CVekGeaContext& ctx) { return (ctx.roleKind[kGearSwitch] & kKindMeasured) != 0; }

void ClearLeverSwitch(SetupWords& map) {
  map[cfg::kOptions] = 0;
  map[cfg::kDownSwitchLevel] = 0;
  map[cfg::kUpSwitchLevel] = kNoLevel;
  std::fill(map.begin() + 19, map.begin() + 22, 0);
}

void LimitShiftValues(SetupWords& map) {
  map[cfg::kGapTime] = std::min(map[cfg::kGapTime], kMaxTime);
  map[cfg::kDownshiftMinSpeed] = std::min(map[cfg::kDownshiftMinSpeed], cfg::kMaxEngineSpeed);
  map[cfg::kUpshiftMinSpeed] = std::min(map[cfg::kUpshiftMinSpeed], cfg::kMaxEngineSpeed);
  map[cfg::kUpshiftMinAccelerator] = std::min(map[cfg::kUpshiftMinAccelerator], kMaxAccelerator);
}

void ApplyLeverInterventionRules(const CVekGeaContext& ctx, SetupWords& map) {
  std::uint16_t& options = map[cfg::kOptions];
  if (options & cfg::kOnOffSwitch) options &= ~(kThrottleBlip | kCutIgnitionDown);
  else if (!ctx.throttleCommand) options &= ~kThrottleBlip;
  // The option 0x4400 with a gap time of 0 is reduced to 0x0400.
  if (!(options & kUpshiftInterventions) || map[cfg::kGapTime] == 0) options &= ~kWholeProgrammedTime;
}

SetupWords PotentiometerSetupMap(CVekGeaContext& ctx, const SetupWords& received, std::uint16_t autoUpshiftAccelerator) {
  StartingMap start = StartFrom(ctx.configState, received);
  SetupWords map = start.words;
  if (start.isDefault) map[cfg::kAutoUpshiftAccelerator] = autoUpshiftAccelerator;
  else ResetOtherKindWords(map, autoUpshiftAccelerator);
  // A valid map skips the repairs and keeps its gears and levels as received.
  if (start.isDefault || ctx.configState < kValid) {
    NormaliseGearList(ctx, map);
    if (HasLeverSwitch(ctx)) {
      NormaliseLeverSwitch(ctx, map);
      LimitShiftValues(map);
    } else {
      ClearLeverSwitch(map);
    }
  }
  // This follows NormaliseLeverSwitch because the switch type settled there decides whether
  // downshift interventions may stay.
  ApplyLeverInterventionRules(ctx, map);
  return map;
}
