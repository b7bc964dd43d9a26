#include "config/GearboxCheck.h"

#include "config/EnableList.h"
#include "config/GearboxReport.h"
#include "config/gearbox_strings.h"
#include "core/CVekGeaContext.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"
#include "runtime/type_codes.h"
#include "runtime/word_table.h"

int CheckGearboxConfig(CVekGeaContext& ctx) {
  // Without both analyses nothing is known about the inputs and commands: the check waits.
  if (!ctx.inputsOk || !ctx.commandsOk) return 0;
  return GearboxCheck(ctx).Run();
}

int GearboxCheck::Run() {
  Next next = Rules();
  if (next == Next::Tail) {
    WriteDownshiftPlaceholder(0);
    next = Next::End;
  }
  if (next == Next::End && resetScale_) ResetScaleInputs();
  FinalStep();
  return valid_;
}

GearboxCheck::Next GearboxCheck::Rules() {
  CheckFormat();
  if (ctx_.machine < CVekGeaContext::kFirstRealMachine && !valid_ && ctx_.configState == kUnknownFormat) ReplaceUnusableMap();
  if (Next next = CheckInUse(); next != Next::Rules) return next;
  if (ctx_.machine < CVekGeaContext::kFirstRealMachine) FixSwitchType();
  if (Next next = CheckGearCount(); next != Next::Rules) return next;
  if (ctx_.roleKind[kGearPosition] & kKindBySpeedRatio) return SpeedRatioRules();
  if (!Active(kPaddleA) && !Active(kPaddleB)) return PotentiometerRules();
  return PaddleShiftRules();
}

const GearboxCheck::Words& GearboxCheck::Map() const { return ctx_.gearboxMap; }

bool GearboxCheck::Active(int role) const { return ctx_.roleActive[role] != 0; }

void GearboxCheck::Add(UINT id) {
  Append(id);
  valid_ = 0;
  ctx_.configState = kHasErrors;
}

void GearboxCheck::Append(UINT id) { text_ += L"\n" + LoadResString(id); }

void GearboxCheck::UnknownFormat() {
  valid_ = 0;
  ctx_.configState = kUnknownFormat;
}

void GearboxCheck::NotInUse() {
  WriteItemInt(ctx_, ctx_.gearboxMapName, 0, 0);
  ctx_.configState = kNotInUse;
}

// The host calls the gearbox map notice inside the write; the own-write bit makes it a reload.
bool GearboxCheck::WriteOwnGearboxMap(const Words& words) {
  ctx_.stateWord |= state::kOwnGearboxWrite;
  int written = WriteDataWords(ctx_, ctx_.gearboxMapName, words);
  ctx_.stateWord &= ~state::kOwnGearboxWrite;
  if (written) ctx_.gearboxMap = words;
  return written != 0;
}

void GearboxCheck::CheckFormat() {
  if (GetVariableAccess(ctx_, ctx_.gearboxMapName, 1) == 0) {
    valid_ = 0;
    return;
  }
  const Words& map = Map();
  if (map.empty() || map.size() != map[0] / 2u) return UnknownFormat();
  MapLayout layout = RecogniseLayout(map, ctx_.machine < CVekGeaContext::kFirstRealMachine);
  if (layout == MapLayout::Unknown) return UnknownFormat();
  if (layout != MapLayout::Current) {
    // The current layout's larger records may need more words than a word table holds; a
    // converted map that did not reach the host is still in its older layout there.
    Words converted = ConvertLayout(map, layout);
    if (!FitsWordTable(converted.size()) || !WriteOwnGearboxMap(converted)) return UnknownFormat();
  }
  std::int32_t n = GearboxConfig(Map()).GearCount();
  if (n > 0 && n <= ctx_.maxGears) ctx_.lastValidMap = Map();
}

void GearboxCheck::ReplaceUnusableMap() {
  if (Active(kGearPosition)) return Append(strings::kUnknownConfiguration);
  const Words replacement = ctx_.lastValidMap.empty() ? DefaultGearboxMap() : ctx_.lastValidMap;
  // A replacement the host refused leaves the unusable map in place.
  if (WriteOwnGearboxMap(replacement)) valid_ = 1;
}

GearboxCheck::Next GearboxCheck::CheckInUse() {
  if (Active(kGearPosition)) return valid_ ? Next::Rules : Next::Tail;
  if (GetVariableAccess(ctx_, ctx_.gearboxMapName, 1) != 0) {
    if (valid_) {
      NotInUse();
    } else {
      WriteItemInt(ctx_, ctx_.gearboxMapName, 1, 1);
      Append(strings::kUnknownConfiguration);
    }
  }
  valid_ = 0;
  return Next::Tail;
}

// A calculated lever switch on a map that names no switch type is an analog switch.
void GearboxCheck::FixSwitchType() {
  bool calculatedSwitch = (ctx_.roleKind[kGearSwitch] & kKindCalculated) != 0;
  if ((ctx_.roleKind[kGearPosition] & kKindBySpeedRatio) || !calculatedSwitch || (Word(cfg::kOptions) & cfg::kSwitchTypes))
    return;
  Words fixed = Map();
  fixed[cfg::kOptions] |= cfg::kAnalogSwitch;
  WriteOwnGearboxMap(fixed);
}

void GearboxCheck::FinalStep() {
  if (ctx_.configState == kValid) {
    WriteItemInt(ctx_, ctx_.gearboxMapName, 0, 0);
  } else if (ctx_.Unusable()) {
    WriteItemInt(ctx_, ctx_.gearboxMapName, 1, 1);
  }
  ApplyEnableList(ctx_);
  PublishReport(ctx_, text_.IsEmpty() ? text_ : text_.Mid(1));
}
