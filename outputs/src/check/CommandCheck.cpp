/*
 * Judges one command's record and turns the outcome into a status, a message text and a 0 or 1 for
 * the command's variable. Run takes the record once and leads it through form, marks, code,
 * inputs, parameter, modes and twin; the steps after the code query limits and needs by that code,
 * so they run only when it is allowed. Fail gathers the messages, and Pass or Finish closes the
 * check. A host call may let the configuration change, which Open detects before the context is
 * used again.
 */
#include "check/CommandCheck.h"

#include <algorithm>

#include "config/Catalogue.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "outputs_strings.h"
#include "report/CVekReport.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"
#include "runtime/type_codes.h"

namespace {
constexpr std::uint32_t kEightInjections = 0x1;  // engine-side header value bit
// These two are bits of the kQueryModes answer for a code; the mode sets below are tested against
// the record's mode word instead.
constexpr std::uint32_t kNeedsPushPull = 0x0800;
constexpr std::uint32_t kNeedsPeakHold = 0x0400;
constexpr std::uint32_t kPushPullModes = kModePushPull | kModeForcedPushPull;
constexpr std::uint32_t kPeakHoldModes = kModePeakHold | kModeForcedPeakHold;
constexpr std::uint16_t kPeakCurrentBits = 0x7FFF;
// Object bits whose maps take scale inputs: first map (or electric motor), second map (or a
// throttle, valve-lift, fuel-pressure or electric-motor configuration), and those whose second
// map inputs are the PID's differential and integral inputs.
constexpr std::uint32_t kFirstMapInputs = 0x3000001;
constexpr std::uint32_t kSecondMapInputs = 0x33F0002;
// All these bits also lie in kSecondMapInputs. The rest of that mask, 0x0300002, has its second
// pair reported as vertical and horizontal inputs.
constexpr std::uint32_t kPidInputs = 0x30F0000;
}  // namespace

int CheckCommand(CVekCmdContext& ctx, std::size_t i) { return CommandCheck(ctx, i).Run(); }

CommandCheck::CommandCheck(CVekCmdContext& ctx, std::size_t i)
    : ctx_(ctx), i_(i), serial_(ctx.Serial()), variable_(ctx.GetCommandVariableName(static_cast<std::int32_t>(i))) {}

bool CommandCheck::Open() const { return ctx_.SameConfiguration(serial_); }

std::uint32_t CommandCheck::Info(std::int32_t query, std::uint32_t code) const {
  return GetCommandInfo(query, ctx_, code);
}

int CommandCheck::Run() {
  int access = GetVariableAccess(ctx_, variable_, 1);
  if (!Open()) return 0;
  // Taken after the class test, which may show a box: no box comes between here and the marks.
  record_ = ctx_.records[i_];
  // AnalyseCommands publishes the code from this record, the one judged here, since ctx_.records
  // may be reread during a later box.
  ctx_.checkedRecords[i_] = record_;
  if (access == 0) {
    // Not a configuration item: nothing of it is checked, and it blocks nothing.
    result_ = 0;
    ctx_.status[i_] = kNotChecked;
    Finish();
  } else if (RecordForm()) {
    code_ = record_[kRecordCode];
    // A wrong mark does not stop the check, so the messages of later steps can join this one.
    StructureMarks();
    if (SynchronousInjection() && AllowedCode()) {
      ScaleInputs();
      Parameter();
      // Modes can return true after a mismatch it has reported, so result_ is tested too: the twin
      // is compared only when no earlier step failed.
      if (Modes() && result_) Twin();
    }
    if (result_) Pass();
    else Finish();
  } else {
    Finish();
  }
  if (Open() && ctx_.report) ctx_.report->SetMessage(static_cast<int>(i_), text_);
  return Open() ? result_ : 0;
}

// Adds a message on a new line and marks the command as failed. Whether the check goes on is left
// to the caller.
void CommandCheck::Fail(std::uint32_t messageId) {
  if (!text_.IsEmpty()) text_ += L"\n";
  text_ += LoadResString(messageId);
  ctx_.status[i_] = kHasErrors;
  result_ = 0;
}

bool CommandCheck::RecordForm() {
  // Word 0 holds the size in bytes: 40 / 2 gives the 20 words.
  if (record_.size() == kRecordWords && record_[0] / 2u == kRecordWords) return true;
  Fail(strings::kUnknownRecord);
  // Must follow Fail, which has just set kHasErrors.
  ctx_.status[i_] = kUnknownForm;
  return false;
}

void CommandCheck::StructureMarks() {
  if (!std::equal(std::begin(kStructureMarks), std::end(kStructureMarks), record_.begin() + 1))
    Fail(strings::kStructure);
}

bool CommandCheck::SynchronousInjection() {
  auto i = static_cast<std::int32_t>(i_);
  if (i != ctx_.syn1Command && i != ctx_.syn2Command) return true;
  std::uint32_t bit = i == ctx_.syn1Command ? 0x1 : 0x2;
  if (!(static_cast<std::uint32_t>(ctx_.engineHeaderValue) & kEightInjections)) {
    // Without eight injections neither synchronous command is restricted, so the bits of both are
    // cleared, not just this command's.
    ctx_.syncErrorBits = 0;
    return true;
  }
  // With eight injections a synchronous command must stay unused; any other code sets its bit and
  // ends the check.
  if (code_ == kUnusedCode) {
    ctx_.syncErrorBits &= ~bit;
    return true;
  }
  Fail(strings::kEightInjections);
  ctx_.syncErrorBits |= bit;
  return false;
}

bool CommandCheck::AllowedCode() {
  std::vector<std::uint16_t> allowed;
  BuildAllowedCodes(ctx_.descriptors[i_], allowed);
  if (std::find(allowed.begin(), allowed.end(), code_) != allowed.end()) return true;
  Fail(strings::kCodeNotAllowed);
  return false;
}

// A pair that names no input is never looked up.
bool CommandCheck::Known(std::size_t pairLow) {
  std::int32_t id = ScaleInputId(record_, pairLow);
  CStringA name;
  return id == -1 || ResolveVariableName(ctx_, id, name);
}

void CommandCheck::ScaleInputs() {
  std::uint32_t objects = Info(kQueryObjects, code_);
  if (objects & kFirstMapInputs) {
    if (!Known(kRecordMap1Vertical)) Fail(strings::kVerticalInput);
    if (!Known(kRecordMap1Horizontal)) Fail(strings::kHorizontalInput);
  }
  if (objects & kSecondMapInputs) {
    bool pid = (objects & kPidInputs) != 0;
    if (!Known(kRecordMap2Vertical)) Fail(pid ? strings::kDifferentialInput : strings::kVerticalInput);
    if (!Known(kRecordMap2Horizontal)) Fail(pid ? strings::kIntegralInput : strings::kHorizontalInput);
  }
}

void CommandCheck::Parameter() {
  std::uint32_t parameter = record_[kRecordParameter];
  if (parameter < Info(kQueryParameterMin, code_) || parameter > Info(kQueryParameterMax, code_))
    Fail(strings::kParameter);
}

bool CommandCheck::Modes() {
  // Inversion combines with any mode, so it is taken out before the mode bits are compared with
  // the hardware's and counted.
  std::uint32_t mode = record_[kRecordMode] & ~kModeInverted;
  auto hw = static_cast<std::uint32_t>(ctx_.descriptors[i_][kDescriptorHardware]);
  if (mode & ~hw) {
    Fail(strings::kModeUnknown);
    return false;
  }
  if (CountBits16(static_cast<std::int32_t>(mode)) > 1) {
    Fail(strings::kSeveralModes);
    return false;
  }
  std::uint32_t needs = Info(kQueryModes, code_);
  // A mismatch does not return, so the forced modes and the peak-and-hold values are still checked
  // and may add a second message.
  if ((needs & kNeedsPushPull) && !(mode & kPushPullModes)) Fail(strings::kModeMismatch);
  else if ((needs & kNeedsPeakHold) && !(mode & kPeakHoldModes)) Fail(strings::kModeMismatch);
  if (((hw & kModeForcedPushPull) && !(mode & kModeForcedPushPull)) ||
      ((hw & kModeForcedPeakHold) && !(mode & kModeForcedPeakHold))) {
    Fail(strings::kModeUnknown);
    return false;
  }
  return PeakAndHold(mode);
}

// A current step of 0 asks for no multiple.
bool CommandCheck::PeakAndHold(std::uint32_t mode) {
  if (!(mode & kPeakHoldModes)) return true;
  const PeakHoldLimitSet& limits = ctx_.PeakHoldLimits;
  std::uint32_t duration = record_[kRecordPeakDuration];
  // The top bit is not part of the current: 0x8064 is judged as 0x64, which is 100.
  std::uint32_t peak = record_[kRecordPeakCurrent] & kPeakCurrentBits;
  std::uint32_t hold = record_[kRecordHoldCurrent];
  auto within = [](std::uint32_t v, std::uint32_t low, std::uint32_t high) { return low <= v && v <= high; };
  // Testing for 0 first also keeps the remainder from dividing by zero. With a step of 50, 150
  // passes and 120 fails.
  auto multiple = [&](std::uint32_t v) { return limits.currentStep == 0 || v % limits.currentStep == 0; };
  if (within(duration, limits.minPeakDuration, limits.maxPeakDuration) &&
      within(peak, limits.minCurrent, limits.maxPeakCurrent) && within(hold, limits.minCurrent, limits.maxHoldCurrent) &&
      multiple(peak) && multiple(hold))
    return true;
  Fail(strings::kPeakHold);
  return false;
}

// Against a partner that passed its check: a positive part needs its negative part and the
// reverse, and a negative part shares the parameter of its partner.
bool CommandCheck::Twin() {
  auto t = static_cast<std::uint32_t>(ctx_.descriptors[i_][kDescriptorPartner]);
  if (t == kNoPartner || !ctx_.IsValidCommand(t)) return true;
  std::uint32_t ct = ctx_.RecordWord(t, kRecordCode);
  bool sameParameter = ctx_.RecordWord(t, kRecordParameter) == record_[kRecordParameter];
  // A positive code needs its partner only when that partner code is itself a negative part.
  auto needsNegative = [this](std::uint32_t code) {
    return Info(kQueryTwinKind, code) == kPositivePart &&
           Info(kQueryTwinKind, Info(kQueryPartnerCode, code)) == kNegativePart;
  };
  auto isNegative = [this](std::uint32_t code) { return Info(kQueryTwinKind, code) >= 2; };
  // Each rule is applied from both sides, as either command may be the one that breaks it. A
  // negative part with parameter 5 fails beside a partner with 6, even when their codes match.
  bool fits = !(needsNegative(code_) && ct != Info(kQueryPartnerCode, code_)) &&
              !(needsNegative(ct) && code_ != Info(kQueryPartnerCode, ct)) &&
              !(isNegative(code_) && (ct != Info(kQueryPartnerCode, code_) || !sameParameter)) &&
              !(isNegative(ct) && (code_ != Info(kQueryPartnerCode, ct) || !sameParameter));
  if (fits) return true;
  Fail(strings::kTwin);
  return false;
}

// Finish is not called after this, because it would erase the command's entry in CodeUseMap.
void CommandCheck::Pass() {
  CountCodeUse(ctx_, i_);
  ctx_.status[i_] = kValid;
  WriteItemInt(ctx_, variable_, 0, 0);
}

void CommandCheck::Finish() {
  // A command that did not pass keeps no entry in the code use map, whatever its status.
  ctx_.CodeUseMap.erase(static_cast<std::int32_t>(i_));
  std::int32_t status = ctx_.status[i_];
  // A command left as kNotChecked gets no error value written to its variable.
  if (status != kHasErrors && status != kUnknownForm) return;
  // Stricter than Run, which turns away only access 0: the error value needs access 1. Open comes
  // second because the access call itself may let the configuration change.
  if (GetVariableAccess(ctx_, variable_, 0) == 1 && Open()) WriteItemInt(ctx_, variable_, 1, 0);
}
