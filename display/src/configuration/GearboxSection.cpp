// The gearbox: road, paddle-shift, sequential or robotized, its gears, its lever switch and the
// interventions at gear shifting, from the gearbox configuration map TAB_CNFGEASEQ.
#include "configuration/ConfigurationList.h"
#include "configuration/Sections.h"
#include "display_strings.h"
#include "runtime/strings.h"
#include "runtime/type_codes.h"

namespace {

constexpr const char* kGearboxMap = "TAB_CNFGEASEQ";
constexpr std::size_t kSequential = 12, kOptions = 16;
constexpr std::size_t kGearWords = 4;
// The current layout: 65 fixed words, whose words 1 and 2 are 10 and 44; the older one that
// machines below 8 still hold: 64.
constexpr std::size_t kCurrentFixedWords = 65, kOlderFixedWords = 64;
constexpr std::uint16_t kCurrentHeader1 = 10, kCurrentHeader2 = 44;

// Option bits of word 16.
constexpr std::uint16_t kAnalogSwitch = 0x0002;
constexpr std::uint16_t kUpshiftIgnition = 0x0C00, kUpshiftCutoff = 0x0800, kUpshiftModification = 0x0400;
constexpr std::uint16_t kUpshiftInjectionCutoff = 0x8000;
constexpr std::uint16_t kDownshift = 0x3000, kDownshiftThrottle = 0x1000, kDownshiftIgnition = 0x2000;

constexpr std::uint32_t kNoInput = kKindAbsent;
constexpr std::uint16_t kFirstTypedCode = 256;

// The gears of the map, 0 when it is no gearbox map: the current layout with at least one gear,
// else a map of 64 + 4 per gear.
std::size_t GearCount(const std::vector<std::uint16_t>& map) {
  const std::size_t n = map.size();
  if (n > kCurrentFixedWords && (n - kCurrentFixedWords) % kGearWords == 0 && map[1] == kCurrentHeader1 &&
      map[2] == kCurrentHeader2)
    return (n - kCurrentFixedWords) / kGearWords;
  if (n > kOlderFixedWords && (n - kOlderFixedWords) % kGearWords == 0) return (n - kOlderFixedWords) / kGearWords;
  return 0;
}

// The kind of the gear position input: the type mask of the first entry named GEAR_POS_0.
std::uint32_t GearPositionKind(const ConfigurationList& list) {
  const int entry = list.FirstSensorNamed("GEAR_POS_0");
  if (entry < 0) return 0;
  const std::uint16_t type = list.sensors.TypeCode(entry);
  return type < kFirstTypedCode ? 0 : TypeCodeMask(type);
}

bool IsFirstMeasured(const ConfigurationList& list, const char* name) {
  const int entry = list.FirstSensorNamed(name);
  return entry >= 0 && list.sensors.IsMeasured(entry);
}

void AppendInterventions(ConfigurationList& list, std::uint16_t options) {
  switch (options & kUpshiftIgnition) {
    case kUpshiftCutoff: list.Value(strings::kUpshiftIgnitionCutoff); break;
    case kUpshiftModification: list.Value(strings::kUpshiftIgnitionModification); break;
    case kUpshiftIgnition: list.Value(strings::kUpshiftIgnitionBoth); break;
    default: break;
  }
  if (options & kUpshiftInjectionCutoff) list.Value(strings::kUpshiftInjectionCutoff);
  else if ((options & kUpshiftIgnition) == 0) list.Value(strings::kUpshiftNoIntervention);

  switch (options & kDownshift) {
    case kDownshift: list.Value(strings::kDownshiftThrottleAndIgnition); break;
    case kDownshiftThrottle: list.Value(strings::kDownshiftThrottleOnly); break;
    case kDownshiftIgnition: list.Value(strings::kDownshiftIgnitionOnly); break;
    default: list.Value(strings::kDownshiftNoIntervention); break;
  }
}

}  // namespace

void AppendGearbox(ConfigurationList& list) {
  const std::uint32_t position = GearPositionKind(list);
  if (position & kNoInput) return;
  std::vector<std::uint16_t> map;
  if (!list.Exists(kGearboxMap) || !list.ReadWords(kGearboxMap, map)) return;
  const std::size_t gears = GearCount(map);
  if (gears == 0) return;
  const CString gearText = Number(static_cast<std::uint32_t>(gears)) + L" " + LoadResStringW(strings::kGears);
  if (position & kKindBySpeedRatio) {
    list.Row(strings::kRoadGearbox, gearText);
    list.EmptyRow();
    return;
  }
  const std::uint16_t options = map[kOptions];
  if (list.IsMeasured("PDLUP_SWITCH_0") && list.IsMeasured("PDLDN_SWITCH_0")) {
    list.Row(strings::kPaddleShiftGearbox, gearText);
    list.Value(IsFirstMeasured(list, "PRS_COMPR_0") ? strings::kWithCompressorControl
                                                    : strings::kWithoutCompressorControl);
  } else {
    list.Row(map[kSequential] ? strings::kSequentialGearbox : strings::kRobotizedGearbox, gearText);
    list.Value((options & kAnalogSwitch) ? strings::kAnalogSwitch : strings::kOnOffSwitch);
  }
  AppendInterventions(list, options);
  list.EmptyRow();
}
