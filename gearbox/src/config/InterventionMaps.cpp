// The host maps the check keeps in step with the configuration: the scale inputs of the six
// intervention maps (from the map's ten scale-input pairs, or reset) and the downshift speed map.
#include "config/GearboxCheck.h"
#include "config/gearbox_strings.h"
#include "core/CVekGeaContext.h"
#include "runtime/host_access.h"

namespace {

constexpr std::int32_t kNoInput = -1;

// The maps in the order their scale inputs are checked, each with its message and pairs; the
// first pair of a map is its vertical input, the second its horizontal one.
struct MapPairs {
  ScaleMap map;
  std::uint32_t message;
  int firstPair;
  int pairs;
};
constexpr MapPairs kCheckOrder[] = {
    {kUpshiftTimeMap, strings::kFirstScaleInputError + 0, 0, 1},
    {kIgnitionAdvanceMap, strings::kFirstScaleInputError + 1, 1, 2},
    {kIgnitionSlopeMap, strings::kFirstScaleInputError + 2, 3, 2},
    {kDownshiftTimeMap, strings::kFirstScaleInputError + 3, 5, 1},
    {kThrottlePositionMap, strings::kFirstScaleInputError + 4, 6, 2},
    {kInjectionCutoffMap, strings::kFirstScaleInputError + 5, 8, 2},
};
constexpr int kDownshiftTimePair = 5;
constexpr int kFirstThrottlePair = 6, kLastThrottlePair = 7;

bool TwoAxes(ScaleMap map) { return map != kUpshiftTimeMap && map != kDownshiftTimeMap; }

void WriteScaleInput(CVekGeaContext& ctx, const CStringA& map, bool vertical, std::int32_t id) {
  if (vertical) WriteItemInt40062(ctx, map, id);
  else WriteItemInt40064(ctx, map, id);
}

}  // namespace

void GearboxCheck::ScaleInputRules(bool paddleShift) {
  bool analogSwitch = (Word(cfg::kOptions) & cfg::kAnalogSwitch) != 0;
  auto taken = [&](int pair) {
    if (pair == kDownshiftTimePair) return paddleShift || analogSwitch;
    if (pair >= kFirstThrottlePair && pair <= kLastThrottlePair)
      return ctx_.throttleCommand && (paddleShift || analogSwitch);
    return true;
  };
  for (const MapPairs& m : kCheckOrder) {
    const CStringA& name = ctx_.scaleMapName[m.map];
    if (name.IsEmpty()) continue;
    for (int k = 0; k < m.pairs; ++k) {
      int pair = m.firstPair + k;
      std::size_t word = cfg::kFirstScalePair + 2 * static_cast<std::size_t>(pair);
      auto id = static_cast<std::int32_t>((std::uint32_t{Word(word + 1)} << 16) | Word(word));
      if (!taken(pair) || Word(word) == 0 || id == kNoInput) {
        id = kNoInput;
      } else {
        CStringA input;
        std::int32_t mask = 0;
        bool listed = ResolveVariableName(ctx_, id, input) && ReadItemListMask(ctx_, input, mask) &&
                      (static_cast<std::uint32_t>(mask) & ctx_.listSel) != 0;
        if (!listed) {
          Add(m.message);
          id = kNoInput;
        }
      }
      WriteScaleInput(ctx_, name, k == 0, id);
    }
  }
}

void GearboxCheck::ResetScaleInputs() {
  for (int m = 0; m < kScaleMapCount; ++m) {
    const CStringA& name = ctx_.scaleMapName[m];
    if (name.IsEmpty()) continue;
    WriteItemInt40062(ctx_, name, kNoInput);
    if (TwoAxes(static_cast<ScaleMap>(m))) WriteItemInt40064(ctx_, name, kNoInput);
  }
}

// Per gear, the engine speed above which a downshift to the previous gear would exceed word 26.
void GearboxCheck::WriteComputedDownshiftMap() {
  GearboxConfig map(Map());
  Words names, speeds;
  for (std::int32_t g = 0; g < map.GearCount(); ++g) {
    Gear gear = map.GearAt(g);
    names.push_back(gear.name);
    bool aboveFirst = gear.name >= cfg::kNeutral + 2 && g > 0;
    speeds.push_back(aboveFirst ? DownshiftSpeed(Word(cfg::kDownshiftMaxSpeed), gear.ratio, map.GearAt(g - 1).ratio)
                                : cfg::kMaxEngineSpeed);
  }
  WriteDownshiftMap(DownshiftSpeedBlock(names, speeds));
}

void GearboxCheck::WriteDownshiftPlaceholder(std::uint16_t value) {
  WriteDownshiftMap(DownshiftSpeedBlock({cfg::kNeutral}, {value}));
}

// The host notifies the write once it is over; the bit makes that notice an echo. A write the
// host refused brings no notice, so the bit must not stay set for the next real one.
void GearboxCheck::WriteDownshiftMap(const Words& block) {
  const CStringA& name = ctx_.downshiftSpeedMapName;
  if (name.IsEmpty()) return;
  ctx_.stateWord |= state::kIgnoreDownshiftNotice;
  if (!WriteDataWords(ctx_, name, block)) {
    ctx_.stateWord &= ~state::kIgnoreDownshiftNotice;
    return;
  }
  if (ctx_.machine >= CVekGeaContext::kFirstRealMachine) TriggerItem(ctx_, name);
}
