#include "objects/CommandObjects.h"

#include "config/Catalogue.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "maps/PhaseMaps.h"
#include "objects/PidObjects.h"
#include "runtime/host_access.h"

namespace {

constexpr std::int32_t kNoInput = -1;

// One command's pass; it stops when a box it shows lets the configuration close or run again.
class ObjectPass {
 public:
  ObjectPass(CVekCmdContext& ctx, std::size_t i) : ctx_(ctx), i_(i), serial_(ctx.Serial()) {}

  bool Open() const { return ctx_.SameConfiguration(serial_); }

  // The scale input of a record word pair, read from the record as it stands now.
  std::int32_t Input(std::size_t low) const {
    return i_ < ctx_.records.size() ? ScaleInputId(ctx_.records[i_], low) : kNoInput;
  }

  // The supervision item of a synchronous-injection command.
  void ResolveSyncSupervision() {
    std::int32_t command = static_cast<std::int32_t>(i_);
    if (command != ctx_.syn1Command && command != ctx_.syn2Command) return;
    std::uint32_t errorBit = command == ctx_.syn1Command ? 0x1 : 0x2;
    const char* item = command == ctx_.syn1Command ? "RPAG_CNFSYN1_0" : "RPAG_CNFSYN2_0";
    // In 8-injection-output operation the command must be inactive; supervised it is not.
    bool eightInjections = (ctx_.engineHeaderValue & 0x1) != 0;
    std::int32_t enabled = eightInjections && !(ctx_.syncErrorBits & errorBit) ? 0 : 1;
    if (QuerySupervisionItem(ctx_, item)) WriteSupervisionEnabled(ctx_, item, enabled);
  }

  // Steps of a map: each request, then stop when the configuration is gone.
  bool Enable(const CStringA& item, std::int32_t enabled) {
    WriteItemEnabled(ctx_, item, enabled);
    return Open();
  }
  bool SetInputs(const CStringA& map, std::int32_t vertical, std::int32_t horizontal) {
    WriteItemInt40062(ctx_, map, vertical);
    if (!Open()) return false;
    WriteItemInt40064(ctx_, map, horizontal);
    return Open();
  }
  bool Refresh(const CStringA& item) {
    RefreshItem(ctx_, item);
    return Open();
  }
  bool RefreshVariable(const CStringA& item) {
    RefreshItemVariable(ctx_, item);
    return Open();
  }

  // A map of an invalid command: its companion and the map disabled, no scale input.
  bool DisableMap(std::int32_t id, const CStringA& map, const CStringA& companion) {
    if (id == kNoInput) return true;
    return Enable(companion, 0) && Enable(map, 0) && SetInputs(map, kNoInput, kNoInput);
  }

  // A map of a valid command: enabled (or refreshed when it already is) with its companion and
  // given the record's inputs when the configuration uses it, else disabled.
  bool ResolveMap(std::int32_t id, const CStringA& map, const CStringA& companion, bool used, std::size_t vertical,
                  std::size_t horizontal) {
    if (id == kNoInput) return true;
    if (!used) {
      return Enable(map, 0) && SetInputs(map, kNoInput, kNoInput) && Enable(companion, 0) &&
             RefreshVariable(companion);
    }
    std::int32_t enabled = 0;
    bool alreadyEnabled = ReadItemEnabled(ctx_, map, enabled) && enabled == 1;
    if (!Open()) return false;
    bool switched = alreadyEnabled ? Refresh(map) && Refresh(companion) : Enable(map, 1) && Enable(companion, 1);
    return switched && SetInputs(map, Input(vertical), Input(horizontal)) && RefreshVariable(companion);
  }

  // The horizontal inputs of a PID row's maps: the record's, else the default variable's.
  bool ResolvePidRow(std::uint32_t objectBit) {
    const PidMapRow& row = *FindPidMapRow(objectBit);
    PidInputFlags flags{ctx_.throttlePair != 0, ctx_.negAsync1 != 0, ctx_.negAsync2 != 0};
    const char* fallback = DefaultPidInput(objectBit, flags);
    return ResolvePidInput(row.differentialMap, kRecordMap2Vertical, fallback) &&
           ResolvePidInput(row.integralMap, kRecordMap2Horizontal, fallback);
  }

  bool ResolvePidInput(const char* map, std::size_t low, const char* fallback) {
    std::int32_t input = Input(low);
    if (input == kNoInput) {
      ReadVariableId(ctx_, fallback, input);
      if (!Open()) return false;
    }
    WriteItemInt40064(ctx_, map, input);
    return Open();
  }

  // The electric motor's set-point map takes the first map's inputs.
  bool ResolveMotor(std::uint32_t objectBit, const char* setPointMap) {
    return SetInputs(setPointMap, Input(kRecordMap1Vertical), Input(kRecordMap1Horizontal)) && ResolvePidRow(objectBit);
  }

  bool ResolveObjectBits(std::uint32_t objects) {
    if ((objects & kElectricMotor1) && !ResolveMotor(kElectricMotor1, "MAP_ELMOT_CONS_0")) return false;
    if ((objects & kElectricMotor2) && !ResolveMotor(kElectricMotor2, "MAP_ELMOT_CONS_1")) return false;
    for (const PhaseMapSide* side : {&MpcSide(), &MpdSide()}) {
      if (!BindsPilot(*side, objects)) continue;
      BindPhaseMapPilot(ctx_, *side, i_);
      if (!Open()) return false;
    }
    for (std::uint32_t bit : {kThrottleBank1, kThrottleBank2, kValveLift1, kValveLift2})
      if ((objects & bit) && !ResolvePidRow(bit)) return false;
    return true;
  }

  // A pilot needs its second map, whose copy the phase map keeps.
  bool BindsPilot(const PhaseMapSide& side, std::uint32_t objects) const {
    return (objects & side.objectBit) && i_ < ctx_.map2Names.size() && !ctx_.map2Names[i_].IsEmpty();
  }

  void ReleasePilots(std::uint32_t objects) {
    for (const PhaseMapSide* side : {&MpcSide(), &MpdSide()})
      if (!BindsPilot(*side, objects) && ctx_.*side->pilot == static_cast<std::int32_t>(i_)) ctx_.*side->pilot = -1;
  }

 private:
  CVekCmdContext& ctx_;
  std::size_t i_;
  std::uint32_t serial_;
};

}  // namespace

void ResolveCommandObjects(CVekCmdContext& ctx, std::size_t i) {
  ObjectPass pass(ctx, i);
  pass.ResolveSyncSupervision();
  if (!pass.Open() || i >= ctx.map1Ids.size() || i >= ctx.map2Ids.size()) return;
  // A box of one request may let the host close the configuration: the pass then stops, and
  // until then works on copies of the names.
  const CStringA map1 = ctx.map1Names[i], companion1 = ctx.map1CompanionNames[i];
  const CStringA map2 = ctx.map2Names[i], companion2 = ctx.map2CompanionNames[i];
  const std::int32_t map1Id = ctx.map1Ids[i], map2Id = ctx.map2Ids[i];
  if (!ctx.IsValidCommand(i)) {
    pass.ReleasePilots(0);
    if (pass.DisableMap(map1Id, map1, companion1)) pass.DisableMap(map2Id, map2, companion2);
    return;
  }
  if (!ctx.accessOk) {
    pass.ReleasePilots(0);
    return;
  }
  std::uint32_t objects = GetCommandInfo(kQueryObjects, ctx, ctx.RecordWord(i, kRecordCode));
  pass.ReleasePilots(objects);
  if (pass.ResolveMap(map1Id, map1, companion1, objects & kFirstMapUsed, kRecordMap1Vertical, kRecordMap1Horizontal) &&
      pass.ResolveMap(map2Id, map2, companion2, objects & kSecondMapUsed, kRecordMap2Vertical, kRecordMap2Horizontal))
    pass.ResolveObjectBits(objects);
}
