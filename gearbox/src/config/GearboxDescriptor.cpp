#include "config/GearboxDescriptor.h"

#include <algorithm>

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"
#include "runtime/host_access.h"

namespace {

using Ints = std::vector<std::int32_t>;

constexpr std::uint32_t kSupportedOptions = 0xFC7F;
constexpr std::uint32_t kMaxPaddleOptionMask = 31;
// The maximum gear count numbers the forward gears, whose name codes (neutral + n) are 16-bit
// words: a count below 1 or beyond the last code leaves the set-up no gear list to offer.
constexpr std::int32_t kMostForwardGears = 0xFFFF - cfg::kNeutral;

// The scale-input maps, and the option bit that makes each optional one required (0: always).
constexpr std::uint32_t kRequiredWhen[kScaleMapCount] = {0, 0, 0x0400, 0x0400, 0x1000, 0x8000};

bool LimitsValid(CVekGeaContext& ctx, const Ints& d) {
  ctx.maxGears = d[descriptor::kMaxGears];
  ctx.optionBits = static_cast<std::uint32_t>(d[descriptor::kOptionBits]);
  ctx.paddleOptionMask = static_cast<std::uint32_t>(d[descriptor::kPaddleOptionMask]);
  return ctx.maxGears >= 1 && ctx.maxGears <= kMostForwardGears && (ctx.optionBits & ~kSupportedOptions) == 0 &&
         (ctx.optionBits & 0x0003) != 0 && ctx.paddleOptionMask <= kMaxPaddleOptionMask;
}

bool Resolve(CVekGeaContext& ctx, const Ints& d, std::size_t word, CStringA& name) {
  return ResolveVariableName(ctx, d[word], name) != 0;
}

bool ReadRoles(CVekGeaContext& ctx, const Ints& d) {
  for (int r = 0; r < kRoleCount; ++r) {
    std::size_t word = descriptor::kFirstRole + static_cast<std::size_t>(r);
    if (!Resolve(ctx, d, word, ctx.roleName[r])) return false;
    ctx.roleId[r] = d[word];
  }
  if (!Resolve(ctx, d, descriptor::kValveTest, ctx.valveTestName)) return false;
  ctx.valveTestId = d[descriptor::kValveTest];
  CStringA unused;
  for (int s = 0; s < kSpeedCount; ++s) {
    std::size_t word = descriptor::kFirstSpeed + static_cast<std::size_t>(s);
    if (!Resolve(ctx, d, word, unused)) return false;
    ctx.speedId[s] = d[word];
  }
  return true;
}

bool ReadLiveValueNames(CVekGeaContext& ctx, const Ints& d) {
  CStringA* names[] = {&ctx.positionLevelName, &ctx.vehicleSpeedName, &ctx.leftFrontName,
                       &ctx.rightFrontName,    &ctx.leftRearName,     &ctx.rightRearName};
  for (std::size_t k = 0; k < std::size(names); ++k)
    if (!Resolve(ctx, d, descriptor::kFirstLiveValue + k, *names[k])) return false;
  return Resolve(ctx, d, descriptor::kEngineSpeed, ctx.engineSpeedName);
}

bool ReadScaleMapNames(CVekGeaContext& ctx, const Ints& d) {
  // Cleared first: a map that is optional and no longer resolves must not keep an earlier name.
  for (CStringA& name : ctx.scaleMapName) name.Empty();
  ctx.downshiftSpeedMapName.Empty();
  for (int m = 0; m < kScaleMapCount; ++m) {
    bool required = kRequiredWhen[m] == 0 || (ctx.optionBits & kRequiredWhen[m]) != 0;
    CStringA& name = ctx.scaleMapName[m];
    if (!Resolve(ctx, d, descriptor::kFirstScaleMap + static_cast<std::size_t>(m), name) && required) return false;
  }
  return Resolve(ctx, d, descriptor::kDownshiftSpeedMap, ctx.downshiftSpeedMapName);
}

// The maps the check writes (the scale-input maps, the downshift speed map) must be other items
// than those the configuration is read from: a write would overwrite the gearbox, inputs or
// commands map, the enable list or the descriptor, and the gearbox map's change notice inside
// the write would start the check again, without end.
bool WrittenMapsDistinct(const CVekGeaContext& ctx, const CStringA& descriptorName, const CStringA& enableListName) {
  const CStringA* read[] = {&ctx.gearboxMapName, &ctx.inputsMapName, &ctx.commandsMapName, &enableListName,
                            &descriptorName};
  auto distinct = [&read](const CStringA& written) {
    return written.IsEmpty() ||
           std::none_of(std::begin(read), std::end(read), [&written](const CStringA* item) { return *item == written; });
  };
  return std::all_of(ctx.scaleMapName.begin(), ctx.scaleMapName.end(), distinct) && distinct(ctx.downshiftSpeedMapName);
}

// A user above access level 5 neither sees nor checks these maps: their names stay empty.
void HideWrittenMaps(CVekGeaContext& ctx) {
  for (CStringA& name : ctx.scaleMapName) name.Empty();
  ctx.downshiftSpeedMapName.Empty();
}

bool ReadMap(CVekGeaContext& ctx, const Ints& d, std::size_t word, CStringA& name, std::vector<std::uint16_t>& map) {
  return Resolve(ctx, d, word, name) && ReadDataWords(ctx, name, map);
}

bool ReadEnableList(CVekGeaContext& ctx, const Ints& d, CStringA& name) {
  if (!Resolve(ctx, d, descriptor::kEnableList, name)) {
    name.Empty();
    ctx.enableList.clear();
    return true;
  }
  ActionBlock text{0, nullptr};
  return ReadDataRaw(ctx, name, text) && ParseEnableList(ctx, text, ctx.enableList);
}

}  // namespace

int ReadDescriptor(CVekGeaContext& ctx, const char* name) {
  Ints d;
  if (!ReadDataInts(ctx, name, d)) return 0;
  if (d.size() != descriptor::kWords || static_cast<std::size_t>(d[0]) / 4 != d.size()) return 0;
  CStringA enableListName;
  bool read = LimitsValid(ctx, d) && ReadMap(ctx, d, descriptor::kGearboxMap, ctx.gearboxMapName, ctx.gearboxMap) &&
              ReadRoles(ctx, d) && ReadLiveValueNames(ctx, d) && ReadScaleMapNames(ctx, d) &&
              ReadMap(ctx, d, descriptor::kInputsMap, ctx.inputsMapName, ctx.inputsMap) &&
              ReadMap(ctx, d, descriptor::kCommandsMap, ctx.commandsMapName, ctx.commandsMap) &&
              ReadEnableList(ctx, d, enableListName) && WrittenMapsDistinct(ctx, CStringA(name), enableListName);
  if (!read) return 0;
  if (!ctx.accessOk) HideWrittenMaps(ctx);
  ctx.configState = kNotInUse;
  return 1;
}
