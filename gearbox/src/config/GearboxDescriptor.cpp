#include "config/GearboxDescriptor.h"

#include "core/CVekGeaContext.h"
#include "runtime/host_access.h"

namespace {

using Ints = std::vector<std::int32_t>;

constexpr std::uint32_t kSupportedOptions = 0xFC7F;
constexpr std::uint32_t kMaxPaddleOptionMask = 31;

// The scale-input maps, and the option bit that makes each optional one required (0: always).
constexpr std::uint32_t kRequiredWhen[kScaleMapCount] = {0, 0, 0x0400, 0x0400, 0x1000, 0x8000};

bool LimitsValid(CVekGeaContext& ctx, const Ints& d) {
  ctx.maxGears = d[descriptor::kMaxGears];
  ctx.optionBits = static_cast<std::uint32_t>(d[descriptor::kOptionBits]);
  ctx.paddleOptionMask = static_cast<std::uint32_t>(d[descriptor::kPaddleOptionMask]);
  return ctx.maxGears != 0 && (ctx.optionBits & ~kSupportedOptions) == 0 && (ctx.optionBits & 0x0003) != 0 &&
         ctx.paddleOptionMask <= kMaxPaddleOptionMask;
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

// The names stay empty for a user above access level 5, who neither sees nor checks these maps.
bool ReadScaleMapNames(CVekGeaContext& ctx, const Ints& d) {
  // Cleared first: a map that is optional and no longer resolves must not keep an earlier name.
  for (CStringA& name : ctx.scaleMapName) name.Empty();
  ctx.downshiftSpeedMapName.Empty();
  for (int m = 0; m < kScaleMapCount; ++m) {
    bool required = kRequiredWhen[m] == 0 || (ctx.optionBits & kRequiredWhen[m]) != 0;
    CStringA& name = ctx.scaleMapName[m];
    if (!Resolve(ctx, d, descriptor::kFirstScaleMap + static_cast<std::size_t>(m), name) && required) return false;
    if (!ctx.accessOk) name.Empty();
  }
  if (!Resolve(ctx, d, descriptor::kDownshiftSpeedMap, ctx.downshiftSpeedMapName)) return false;
  if (!ctx.accessOk) ctx.downshiftSpeedMapName.Empty();
  return true;
}

bool ReadMap(CVekGeaContext& ctx, const Ints& d, std::size_t word, CStringA& name, std::vector<std::uint16_t>& map) {
  return Resolve(ctx, d, word, name) && ReadDataWords(ctx, name, map);
}

bool ReadEnableList(CVekGeaContext& ctx, const Ints& d) {
  CStringA name;
  if (!Resolve(ctx, d, descriptor::kEnableList, name)) {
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
  bool read = LimitsValid(ctx, d) && ReadMap(ctx, d, descriptor::kGearboxMap, ctx.gearboxMapName, ctx.gearboxMap) &&
              ReadRoles(ctx, d) && ReadLiveValueNames(ctx, d) && ReadScaleMapNames(ctx, d) &&
              ReadMap(ctx, d, descriptor::kInputsMap, ctx.inputsMapName, ctx.inputsMap) &&
              ReadMap(ctx, d, descriptor::kCommandsMap, ctx.commandsMapName, ctx.commandsMap) &&
              ReadEnableList(ctx, d);
  if (!read) return 0;
  ctx.configState = kNotInUse;
  return 1;
}
