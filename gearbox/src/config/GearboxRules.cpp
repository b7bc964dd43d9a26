// The rules of the three gearbox kinds: gear position by speed ratio, by potentiometer (or a
// calculated input) with a lever switch, and paddle shift.
#include <set>

#include "config/GearboxCheck.h"
#include "config/gearbox_strings.h"
#include "core/CVekGeaContext.h"
#include "runtime/host_access.h"
#include "runtime/type_codes.h"

namespace {
constexpr std::uint16_t kMaxTime = 10000;          // ms
constexpr std::uint16_t kMaxAccelerator = 1000;
constexpr std::uint16_t kMinPaddleGapTime = 100;   // ms
constexpr std::uint16_t kMaxRetries = 100;
// These are the five speed-source bits 0x007C plus 0x0100 and 0x0200, so a potentiometer or paddle
// gearbox that selects a speed source is reported as well. The speed-ratio rules use the next mask
// instead, which leaves the source bits free.
constexpr std::uint16_t kInterventions = 0x037C;   // word 16 bits no gearbox kind accepts
constexpr std::uint16_t kSpeedRatioRefused = 0xFC03;  // switch and intervention bits
constexpr std::uint16_t kSwitchAndInterventions = 0xFC83;
constexpr std::uint32_t kAnalogSwitchKinds = 0x6008;
constexpr std::uint32_t kOnOffSwitchKinds = 0x4110;

bool InRange(std::uint16_t value, std::uint16_t minimum, std::uint16_t maximum) {
  return minimum <= value && value <= maximum;
}
}  // namespace

// A map of 69 words holds (69 - 65) / 4 = 1 gear and passes if the machine allows it. With too
// many gears or none, the rules of the gearbox kind are skipped.
GearboxCheck::Next GearboxCheck::CheckGearCount() {
  std::int32_t n = GearboxConfig(Map()).GearCount();
  if (n > ctx_.maxGears) {
    Add(strings::kTooManyGears);
    return Next::Tail;
  }
  if (n == 0) {
    Add(strings::kNoGear);
    return Next::Tail;
  }
  return Next::Rules;
}

GearboxCheck::Range GearboxCheck::InputRange(int role) { return ReadInputRange(ctx_, role); }

GearboxCheck::Range GearboxCheck::PositionRange() { return InputRange(kGearPosition); }
GearboxCheck::Range GearboxCheck::SwitchRange() { return InputRange(kGearSwitch); }

// Exactly one speed source must be selected, and its input must be active. The first failure is
// the only one reported.
GearboxCheck::Next GearboxCheck::SpeedSourceRules() {
  std::uint16_t sources = Word(cfg::kOptions) & cfg::kSpeedSources;
  if (sources == 0) {
    Add(strings::kNoSpeedSource);
    return Next::Tail;
  }
  // Source s has the bit 0x0004 << s, so s = 4 tests 0x0040. This runs before the count, so two
  // selected sources of which one is inactive are reported as inactive, not as several.
  for (int s = 0; s < kSpeedCount; ++s)
    if ((sources & (cfg::kFirstSpeedSource << s)) && !ctx_.speedActive[s]) {
      Add(strings::kSpeedSourceInactive);
      return Next::Tail;
    }
  if (CountBits16(sources) > 1) {
    Add(strings::kSeveralSpeedSources);
    return Next::Tail;
  }
  return Next::Rules;
}

GearboxCheck::Next GearboxCheck::SpeedRatioRules() {
  ctx_.configState = kValid;
  if (Word(cfg::kOptions) & kSpeedRatioRefused) {
    Add(strings::kInterventionWithSpeed);
    return Next::Tail;
  }
  if (SpeedSourceRules() != Next::Rules) return Next::Tail;
  if (Word(cfg::kNewPositionTime) > kMaxTime) Add(strings::kNewPositionTimeOutOfLimits);
  if (Word(cfg::kLeaveGearTime) > kMaxTime) Add(strings::kLeaveGearTimeOutOfLimits);
  if (GearboxConfig(Map()).GearCount() < 2) Add(strings::kOnePosition);
  DuplicateNameRule();
  GearboxConfig map(Map());
  for (std::int32_t g = 0; g < map.GearCount(); ++g)
    if (!NameInRange(map.GearAt(g).name)) {
      Add(strings::kGearNames);
      break;
    }
  NeutralRule();
  // The intervention maps of a speed-ratio gearbox are never checked: their scale inputs are reset.
  return Next::Tail;
}

// A name code from reverse to the last forward gear the machine has.
bool GearboxCheck::NameInRange(std::uint16_t name) const {
  // With maxGears 6 the codes 0x7FFF to 0x8006 pass: reverse, neutral and six forward gears. The
  // sum is made in 64 bits so that no gear limit can overflow it.
  return name >= cfg::kReverse && name <= std::int64_t{cfg::kNeutral} + ctx_.maxGears;
}

// Name codes in range, and position limits within the input range.
bool GearboxCheck::NamesAndLimitsRule() {
  GearboxConfig map(Map());
  // Read once for all gears, because the range of a calculated input comes from the host and a
  // failed read is reported each time.
  Range range = PositionRange();
  for (std::int32_t g = 0; g < map.GearCount(); ++g) {
    Gear gear = map.GearAt(g);
    if (!NameInRange(gear.name)) {
      Add(strings::kGearNames);
      return false;
    }
    // Equal limits are accepted, so a position may be a single value. The walk stops at the first
    // bad gear, which gives one message however many gears are wrong.
    if (!range.Contains(gear.low) || !range.Contains(gear.high) || gear.low > gear.high) {
      Add(strings::kGearPositions);
      return false;
    }
  }
  return true;
}

void GearboxCheck::DuplicateNameRule() {
  GearboxConfig map(Map());
  std::set<std::uint16_t> names;
  // The insertion fails on a name already in the set, so the first repeat is reported and ends the
  // walk.
  for (std::int32_t g = 0; g < map.GearCount(); ++g)
    if (!names.insert(map.GearAt(g).name).second) return Add(strings::kSameName);
}

// One neutral, with a ratio of 0, and no other zero ratio. A second neutral or a neutral with a
// ratio ends the walk.
void GearboxCheck::NeutralRule() {
  GearboxConfig map(Map());
  bool neutralSeen = false, zeroRatioReported = false;
  for (std::int32_t g = 0; g < map.GearCount(); ++g) {
    Gear gear = map.GearAt(g);
    if (gear.name == cfg::kNeutral) {
      if (neutralSeen) return Add(strings::kTwoNeutrals);
      neutralSeen = true;
      if (gear.ratio != 0) return Add(strings::kNeutralRatio);
    } else if (gear.ratio == 0 && !zeroRatioReported) {
      // Reported once, but the walk goes on: a neutral further down must still be found, or the
      // map would also be reported as having none.
      Add(strings::kZeroRatio);
      zeroRatioReported = true;
    }
  }
  if (!neutralSeen) Add(strings::kNoNeutral);
}

// The switch type against the machine's options and the switch input's kind; false when the
// check stops.
bool GearboxCheck::SwitchRules() {
  std::uint16_t options = Word(cfg::kOptions);
  // Options 0x0402 on a machine offering 0x0003 leave 0x0400, which is reported. Bit 0x0080 is
  // reported on every machine whose descriptor passed LimitsValid, since that refuses a descriptor
  // offering it. The switch type is still examined afterwards.
  if ((options & kSwitchAndInterventions) & ~ctx_.optionBits) Add(strings::kSwitchUnknown);
  std::uint16_t types = options & cfg::kSwitchTypes;
  if (types == 0 || types == cfg::kSwitchTypes) {
    Add(types == 0 ? strings::kNoSwitchType : strings::kTwoSwitchTypes);
    return false;
  }
  if (!valid_) return false;
  std::uint32_t kind = ctx_.roleKind[kGearSwitch];
  bool analog = (options & cfg::kAnalogSwitch) != 0;
  // The input needs just one bit of the mask for its switch type. Bit 0x4000 is in both masks, so
  // an input of that kind suits either type.
  if ((analog && !(kind & kAnalogSwitchKinds)) || (!analog && !(kind & kOnOffSwitchKinds))) {
    Add(strings::kSwitchInvalid);
    return false;
  }
  // Words 17 and 18 are compared with the input's range for an analog switch only; an on/off
  // switch leaves them unchecked.
  if (analog) {
    Range range = SwitchRange();
    if (!range.Contains(Word(cfg::kDownSwitchLevel)) || !range.Contains(Word(cfg::kUpSwitchLevel))) {
      Add(strings::kShiftValues);
      return false;
    }
  }
  return true;
}

GearboxCheck::Next GearboxCheck::PotentiometerRules() {
  ctx_.configState = kValid;
  NamesAndLimitsRule();
  if (Word(cfg::kOptions) & kInterventions) Add(strings::kInterventionUnknown);
  // Without an active lever switch the shift values, the switch type and the scale-input pairs are
  // not examined.
  if (!Active(kGearSwitch)) return Next::Tail;
  if (Word(cfg::kGapTime) > kMaxTime || Word(cfg::kDownshiftMinSpeed) > cfg::kMaxEngineSpeed ||
      Word(cfg::kUpshiftMinSpeed) > cfg::kMaxEngineSpeed || Word(cfg::kUpshiftMinAccelerator) > kMaxAccelerator)
    Add(strings::kShiftValues);
  if (!SwitchRules()) return Next::Tail;
  // Cleared only here, just before ScaleInputRules writes the scale inputs itself; the returns
  // above leave it as it was.
  resetScale_ = 0;
  // With false, the downshift time and throttle pairs count only for an analog switch. For an
  // on/off switch their maps are written with no input.
  ScaleInputRules(false);
  return Next::Tail;
}

void GearboxCheck::PaddleValueRule() {
  bool downshiftTimes = Word(cfg::kFirstDownshiftTime) > kMaxTime || Word(cfg::kFirstDownshiftTime + 1) > kMaxTime ||
                        Word(cfg::kFirstDownshiftTime + 2) > kMaxTime || Word(cfg::kUpValveDelay) > kMaxTime ||
                        Word(cfg::kUpValvePrecharge) > kMaxTime;
  // The automatic upshift limits, words 35 and 36, matter only while the upshift request input is
  // active.
  bool autoUpshift = Active(kUpshiftRequest) &&
                     (Word(cfg::kAutoUpshiftSpeed) > cfg::kMaxEngineSpeed || Word(cfg::kAutoUpshiftAccelerator) > kMaxAccelerator);
  // All paddle values share one message, added once however many are wrong. The upshift valve
  // delay and precharge exclude each other: 20 and 0 pass, 20 and 30 do not. The gap time has a
  // lower limit too, so 99 ms is refused and 100 ms accepted.
  if (!InRange(Word(cfg::kGapTime), kMinPaddleGapTime, kMaxTime) || Word(cfg::kDownshiftMaxSpeed) > cfg::kMaxEngineSpeed ||
      Word(cfg::kDownshiftMaxAccelerator) > kMaxAccelerator || downshiftTimes ||
      (Word(cfg::kUpValveDelay) && Word(cfg::kUpValvePrecharge)) || Word(cfg::kUpValvePrecharge + 1) > kMaxTime ||
      Word(cfg::kUpValvePrecharge + 2) > kMaxTime || autoUpshift)
    Add(strings::kPaddleValues);
}

void GearboxCheck::MidNeutralAndCompressorRule() {
  if (Word(cfg::kPaddleOptions) & cfg::kMidNeutral) {
    // Activation time (0 disables), pulse, delay between retries, maximum retries; down then up.
    for (std::size_t first : {cfg::kMidNeutralDown, cfg::kMidNeutralUp})
      if (Word(first) > kMaxTime || !InRange(Word(first + 1), 1, kMaxTime) || !InRange(Word(first + 2), 1, kMaxTime) ||
          !InRange(Word(first + 3), 1, kMaxRetries))
        return Add(strings::kPaddleValues);
  }
  // The start level must lie below the stop level; equal levels are reported. This needs both the
  // pressure input and the compressor command, and is reached only if the mid-neutral words
  // passed, so the message is added at most once here.
  if (Active(kCompressorPressure) && ctx_.compressorCommand && Word(cfg::kCompressorStart) >= Word(cfg::kCompressorStop))
    Add(strings::kPaddleValues);
}

GearboxCheck::Next GearboxCheck::PaddleShiftRules() {
  // One paddle switch without the other is no paddle-shift gearbox and no lever gearbox either:
  // no rule applies, and neither the state nor the map's mark may depend on an earlier check.
  if (!Active(kPaddleA) || !Active(kPaddleB)) {
    NotInUse();
    return Next::Tail;
  }
  ctx_.configState = kValid;
  NamesAndLimitsRule();
  GearboxConfig map(Map());
  // Reverse is one below neutral, so 0x7FFF, 0x8000, 0x8001 is a valid run, while 0x8000, 0x8002
  // is not. A map with one gear has no pair to compare.
  for (std::int32_t g = 0; g + 1 < map.GearCount(); ++g)
    if (map.GearAt(g + 1).name != map.GearAt(g).name + 1) {
      Add(strings::kNamesNotSuccessive);
      break;
    }
  DuplicateNameRule();
  NeutralRule();
  // Computing the speeds divides by the previous gear's ratio, so it waits until the name and
  // ratio rules have run. Otherwise the map gets a single neutral row of 60000. The rules below no
  // longer affect which of the two is written.
  if (valid_) WriteComputedDownshiftMap();
  else WriteDownshiftPlaceholder(cfg::kMaxEngineSpeed);
  if (Word(cfg::kOptions) & kInterventions) Add(strings::kInterventionUnknown);
  if (Word(cfg::kPaddleOptions) & ~ctx_.paddleOptionMask) Add(strings::kPaddleOptionsUnknown);
  PaddleValueRule();
  if (valid_) MidNeutralAndCompressorRule();
  // The lever switch is optional beside the paddles. If it is active it must pass the switch
  // rules; if not, no switch type may be selected in word 16.
  if (Active(kGearSwitch)) {
    if (!SwitchRules()) return Next::End;
    if (Word(cfg::kDownshiftMinSpeed) > cfg::kMaxEngineSpeed || Word(cfg::kUpshiftMinSpeed) > cfg::kMaxEngineSpeed) {
      Add(strings::kShiftValues);
      return Next::End;
    }
  } else if (Word(cfg::kOptions) & cfg::kSwitchTypes) {
    Add(strings::kSwitchMissing);
    return Next::End;
  }
  if (!valid_) return Next::End;
  // With true, the downshift time pair counts whatever the switch type, and the throttle pairs
  // count whenever a throttle command is present.
  ScaleInputRules(true);
  return Next::Final;
}
