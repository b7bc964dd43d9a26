/*
 * Applies the rules to one table, a measurement at a time: Subject gathers what a measurement's
 * record and configuration say, Dependencies and Use accept or refuse its channel, and the later
 * methods fill its summary words. The sets are shared by the whole walk, so one object serves one
 * pass, and a measurement must be passed to Activate before those that name it as their main
 * measure are tested. Replacement clears summary words that Activation fills, so it has to run
 * first.
 */
#include "checks/InputsRules.h"

#include "core/CVekSenContext.h"
#include "inputs_strings.h"
#include "runtime/host_access.h"

namespace {

constexpr std::uint16_t kNoneHigh = 0xFFFF;  // with a low word 0: the pair names nothing

// One common bit is enough. An empty mask on either side gives false, so a measurement with no
// allowed types is refused on every channel.
bool Has(std::uint32_t bits, std::uint32_t any) { return (bits & any) != 0; }

void SetPair(SummaryWords& words, std::size_t at, std::uint16_t low, std::uint16_t high) {
  words[at] = low;
  words[at + 1] = high;
}

void SetNone(SummaryWords& words, std::size_t at) { SetPair(words, at, 0, kNoneHigh); }

// An identifier is split low word first: 0x00012345 becomes 0x2345, 0x0001. The absent identifier
// -1 would split into two 0xFFFF words, so it is written as the none pair instead.
void SetId(SummaryWords& words, std::size_t at, std::int32_t id) {
  if (id == -1) return SetNone(words, at);
  auto bits = static_cast<std::uint32_t>(id);
  SetPair(words, at, static_cast<std::uint16_t>(bits & 0xFFFF), static_cast<std::uint16_t>(bits >> 16));
}

void SetFrom(SummaryWords& words, std::size_t at, const EcuRecord& e, int k) { SetPair(words, at, e[k], e[k + 1]); }

}  // namespace

// The user values are combined, so being in one of the lists is enough; an activation variable may
// come from four. A part outside the switch gives 0, which no variable can match.
std::uint32_t PartLists(const CVekSenContext& ctx, VariablePart part) {
  switch (part) {
    case VariablePart::Communication: return ctx.List(kLstSic);
    case VariablePart::Replacement: return ctx.List(kLstPil);
    case VariablePart::Activation:
      return ctx.List(kLstSel) | ctx.List(kLstRyc) | ctx.List(kLstRxc) | ctx.List(kLstRme);
    case VariablePart::Calculation:
    case VariablePart::LinesScale: return ctx.List(kLstSel);
  }
  return 0;
}

// Unlike the one-bit tests elsewhere, the channel type must have every bit of
// kAnalogicOrResistive: a type with only part of them cannot be forced.
bool MayForceAnalogic(std::uint32_t roles, std::uint32_t mask) {
  return Has(roles, role::kMayForceAnalogic) && (mask & channel::kAnalogicOrResistive) == channel::kAnalogicOrResistive;
}

// A variable that exists but whose list mask cannot be read counts as in the wrong list, not as
// missing, so the two messages stay distinct.
Fit ListJudge::Judge(VariablePart part, std::int32_t id, CStringA& name) {
  if (!ResolveVariableName(ctx_, id, name)) return Fit::Missing;
  std::int32_t mask = 0;
  if (!ReadItemListMask(ctx_, name, mask)) return Fit::WrongList;
  return Has(static_cast<std::uint32_t>(mask), PartLists(ctx_, part)) ? Fit::Fits : Fit::WrongList;
}

// The count is taken once, so the walk keeps its length even if the context changes. The judge is
// held by reference and must outlive this object.
InputsRules::InputsRules(CVekSenContext& ctx, Words table, VariableJudge& judge)
    : ctx_(ctx), table_(std::move(table)), count_(ctx.Count()), judge_(judge) {}

// Past the end of the measurements list the subject gets no roles, no main measure and no allowed
// types, which Dependencies then refuses.
RuleSubject InputsRules::Subject(std::size_t i) const {
  EcuRecord e(table_, count_, i);
  int channel = ctx_.ChannelOf(e);
  const Measurement* m = i < ctx_.measurements.size() ? &ctx_.measurements[i] : nullptr;
  return RuleSubject{i, e, channel, ctx_.ChannelTypeMask(channel), m ? m->allowedTypes : 0, m ? m->roles : 0,
                     m ? m->mainId : -1};
}

// Worth asking before Dependencies: an unknown channel has mask 0, which would be reported there
// as a type that is not allowed.
std::optional<RuleFailure> InputsRules::UnknownChannel(const RuleSubject& s) const {
  if (s.channel < 0) return RuleFailure{check::kUnknownChannel, strings::kUnknownChannel};
  return std::nullopt;
}

// The message of the first list of the measurement variable that has one, else the fallback.
std::optional<RuleFailure> InputsRules::ByList(const RuleSubject& s, std::uint16_t code, std::uint32_t fallback,
                                               std::initializer_list<std::pair<std::size_t, std::uint32_t>> lists) {
  // If the mask cannot be read, or no list matches, the fallback message is used. A variable in
  // several lists gets the message of the earliest pair, so the order of the pairs matters.
  std::int32_t mask = 0;
  if (s.index < ctx_.measurements.size() && ReadItemListMask(ctx_, ctx_.measurements[s.index].variableName, mask))
    for (const auto& [list, message] : lists)
      if (Has(static_cast<std::uint32_t>(mask), ctx_.List(static_cast<ListMask>(list))))
        return RuleFailure{code, message};
  return RuleFailure{code, fallback};
}

// Returns at the first broken rule, so the order of the tests decides which code is reported.
std::optional<RuleFailure> InputsRules::Dependencies(const RuleSubject& s, bool gearReplacementRule) {
  using namespace strings;
  if (!Has(s.mask, s.allowed)) return RuleFailure{check::kTypeNotAllowed, kTypeNotAllowed};
  bool connected = Has(s.mask, channel::kConnected);
  bool notConnected = Has(s.mask, channel::kNotConnected);
  if (connected && s.main != -1) {
    // Tested before the active set, so a gear position on an automatic channel gives its own code
    // even when it is active. An identifier that matches no measurement skips this test and goes
    // on to the next one.
    int k = ctx_.IndexOfMeasurementId(s.main);
    if (k >= 0 && Has(ctx_.MeasurementRoleFlags(k), role::kGearPosition) &&
        Has(MeasurementChannelMask(k), channel::kAutomatic))
      return ByList(s, check::kGearBySpeed, kSequentialBySpeed,
                    {{kLstSug, kPaddleUpBySpeed}, {kLstSdg, kPaddleDownBySpeed}, {kLstSng, kNeutralBySpeed},
                     {kLstSag, kAutomaticBySpeed}});
    // Holds the variable identifiers of measurements already activated, so a main measure with a
    // higher index than its dependant is not found yet.
    if (!active_.count(s.main))
      return ByList(s, check::kMainNotActive, kBankWithoutFirst,
                    {{kLstTex, kPrecedence}, {kLstSwg, kSequentialWithoutGear}, {kLstSug, kPaddleUpWithoutGear},
                     {kLstSdg, kPaddleDownWithoutGear}, {kLstSng, kNeutralWithoutGear},
                     {kLstSag, kAutomaticWithoutGear}});
  }
  if (gearReplacementRule && Has(s.mask, channel::kAutomatic) && Has(s.roles, role::kGearPosition) &&
      Has(s.e.Flags(), ecu::kReplacementChosen | ecu::kActivationByVariable))
    return RuleFailure{check::kGearBySpeedReplacement, kGearBySpeedReplacement};
  // A measurement that goes with the paddle reference must be connected exactly when the reference
  // is. The rule at kNeedsPaddleReference works one way only: left unconnected, such a measurement
  // passes.
  bool paddle = ReferenceOn(role::kPaddleReference, channel::kConnected);
  bool likePaddle = Has(s.roles, role::kLikePaddleReference);
  if ((connected && likePaddle && !paddle) || (notConnected && likePaddle && paddle))
    return RuleFailure{check::kPaddlesApart, kPaddlesApart};
  if (connected && Has(s.roles, role::kNeedsPaddleReference) && !paddle)
    return ByList(s, check::kWithoutPaddles, kAutomaticWithoutPaddles, {{kLstSng, kNeutralWithoutPaddles}});
  // Followers of A or B must be connected when their reference is automatic and not connected when
  // it is not; the two returns below cover the two mismatches.
  bool automaticA = ReferenceOn(role::kReferenceA, channel::kAutomatic);
  bool automaticB = ReferenceOn(role::kReferenceB, channel::kAutomatic);
  bool followsA = Has(s.roles, role::kFollowsA), followsB = Has(s.roles, role::kFollowsB);
  if (connected && ((followsA && !automaticA) || (followsB && !automaticB)))
    return RuleFailure{check::kMainNotAutomatic, kMainNotAutomatic};
  if (notConnected && ((followsA && automaticA) || (followsB && automaticB)))
    return RuleFailure{check::kMainAutomatic, kMainAutomatic};
  return std::nullopt;
}

// The first matching bit of the channel mask decides the use, so the order of the branches
// matters. What matches none is a plain input, and it keeps that use even when refused.
ChannelUseResult InputsRules::Use(const RuleSubject& s, bool frequency) {
  using namespace strings;
  const EcuRecord& e = s.e;
  std::int32_t variable = e.Pair(ecu::kInputLow);
  ChannelUseResult result{ChannelUse::Input, {}, {}};
  auto fail = [&result](std::uint16_t code, std::uint32_t message) { result.failures.push_back({code, message}); };
  if (Has(s.mask, channel::kCalculation)) {
    result.use = ChannelUse::Calculation;
    // A low word of 0 names no variable, so the judge is not asked and the result is Missing.
    Fit fit =
        e[ecu::kInputLow] == 0 ? Fit::Missing : judge_.Judge(VariablePart::Calculation, variable, result.variable);
    if (fit == Fit::Missing) fail(check::kCalculationVariable, kNoCalculationVariable);
    if (fit == Fit::WrongList) fail(check::kCalculationVariable, kCalculationList);
  } else if (Has(s.mask, channel::kTransmission)) {
    result.use = ChannelUse::Transmission;
    Fit fit =
        e[ecu::kInputLow] == 0 ? Fit::Missing : judge_.Judge(VariablePart::Communication, variable, result.variable);
    if (fit == Fit::Missing) fail(check::kCommunicationVariable, kNoCommunicationVariable);
    if (fit == Fit::WrongList) fail(check::kCommunicationVariable, kCommunicationList);
    // Only a fitting variable is recorded. If measurements 2 and 5 name the same one, 2 keeps it
    // and 5 gets the failure.
    if (fit == Fit::Fits && !communication_.insert(variable).second)
      fail(check::kCommunicationUsed, kCommunicationUsed);
  } else if (Has(s.mask, channel::kSpeed)) {
    result.use = frequency ? ChannelUse::Frequency : ChannelUse::SpeedSensor;
    // Recorded for frequency measurements too, so one of them and a speed sensor cannot share a
    // channel.
    if (!speedChannels_.insert(s.channel).second) fail(check::kSpeedChannelUsed, kSpeedChannelUsed);
    if (!frequency) {
      // The mode bits must equal one of the two modes exactly, and the record's flags must share a
      // bit with the channel type's mask.
      std::uint16_t mode = e.Flags() & ecu::kSensorMode;
      if ((mode != ecu::kHall && mode != ecu::kInductive) || !Has(e.Flags(), s.mask))
        fail(check::kSensorMode, kSensorMode);
      // The limit itself is accepted: with a limit of 60, 1 to 60 teeth pass, 0 and 61 fail. This
      // can be listed together with the failures above.
      if (e.Teeth() == 0 || e.Teeth() > ctx_.teethLimit) fail(check::kTeeth, kTeethCount);
    }
  } else if (Has(s.mask, channel::kAutomatic)) {
    result.use = ChannelUse::Automatic;
  } else if (Has(s.mask, channel::kNotConnected)) {
    result.use = ChannelUse::NotConnected;
  } else if (inputChannels_.count(s.channel)) {
    fail(check::kInputChannelUsed, kInputChannelUsed);
  } else if (Has(e.Flags(), ecu::kForcedAnalogic) && !MayForceAnalogic(s.roles, s.mask)) {
    fail(check::kNotForcedAnalogic, kNotForcedAnalogic);
  } else {
    // The channel is taken only once both tests pass, so a refused measurement leaves it free for
    // a later one.
    inputChannels_.insert(s.channel);
  }
  // A variable can fit and still fail as already used; its name is dropped then too.
  if (!result.failures.empty()) result.variable.Empty();
  return result;
}

void InputsRules::Activate(const RuleSubject& s) {
  if (s.index < ctx_.measurements.size()) active_.insert(ctx_.measurements[s.index].variableId);
}

// Words 0 and 1 come from the record, 2 to 5 from the configuration. The four pairs from word 8 on
// become none, including 14 and 15, where Activation puts the limits.
SummaryWords InputsRules::NeutralSummary(const RuleSubject& s) const {
  SummaryWords words{};
  SetFrom(words, 0, s.e, ecu::kIdLow);
  const Measurement* m = s.index < ctx_.measurements.size() ? &ctx_.measurements[s.index] : nullptr;
  SetId(words, 2, m ? m->rawId : -1);
  SetId(words, 4, m ? m->mapId : -1);
  words[6] = ecu::kNotConnectedCode;
  words[7] = 0;
  for (std::size_t at = 8; at < words.size(); at += 2) SetNone(words, at);
  return words;
}

std::optional<RuleFailure> InputsRules::Scale(const RuleSubject& s, SummaryWords& words) {
  constexpr std::size_t kAt = 8;
  // Other channel types keep the record's input pair as it stands, without judging it here.
  if (!Has(s.mask, channel::kInputsAndSpeed)) {
    SetFrom(words, kAt, s.e, ecu::kInputLow);
    return std::nullopt;
  }
  // Set first, so that a missing or refused scale leaves the pair neutral. A low word of 0 means
  // no scale was chosen and is no failure.
  SetNone(words, kAt);
  if (!Has(s.roles, role::kLinesScale) || s.e[ecu::kInputLow] == 0) return std::nullopt;
  CStringA name;
  if (judge_.Judge(VariablePart::LinesScale, s.e.Pair(ecu::kInputLow), name) != Fit::Fits)
    return RuleFailure{check::kLinesScale, strings::kLinesScale};
  SetFrom(words, kAt, s.e, ecu::kInputLow);
  return std::nullopt;
}

// A gear position on an automatic channel has no error strategy, whatever its other roles.
bool InputsRules::StrategyApplies(const RuleSubject& s) const {
  return Has(s.roles, role::kErrorStrategy) && !(Has(s.mask, channel::kAutomatic) && Has(s.roles, role::kGearPosition));
}

// A chosen replacement that fails its rules still returns true, so the activation can be checked
// as well; its words 10 and 11 stay none.
bool InputsRules::Replacement(const RuleSubject& s, SummaryWords& words, RuleFailures& failures) {
  constexpr std::size_t kAt = 10;
  for (std::size_t at = kAt; at < words.size(); at += 2) SetNone(words, at);
  bool chosen = Has(s.e.Flags(), ecu::kReplacementChosen);
  if (!StrategyApplies(s)) {
    if (chosen) failures.push_back({check::kReplacementNotAllowed, strings::kReplacementNotAllowed});
    return false;
  }
  if (!chosen) return false;
  // With no variable named, the judge and the duplicate test are skipped, so several measurements
  // may hold the same fixed value.
  if (s.e[ecu::kReplacementLow] == 0) {
    SetPair(words, kAt, 0, s.e[ecu::kReplacementHigh]);  // a fixed replacement value
    return true;
  }
  std::int32_t variable = s.e.Pair(ecu::kReplacementLow);
  CStringA name;
  if (judge_.Judge(VariablePart::Replacement, variable, name) != Fit::Fits)
    failures.push_back({check::kReplacementVariable, strings::kReplacementVariable});
  else if (!replacement_.insert(variable).second)
    failures.push_back({check::kReplacementUsed, strings::kReplacementUsed});
  else
    SetFrom(words, kAt, s.e, ecu::kReplacementLow);
  return true;
}

std::optional<RuleFailure> InputsRules::Activation(const RuleSubject& s, SummaryWords& words) {
  std::optional<RuleFailure> failure;
  SetNone(words, 12);
  // The flag with a low word of 0 is accepted and leaves the pair none. Activation variables are
  // not recorded, so measurements may share one.
  if (Has(s.e.Flags(), ecu::kActivationByVariable) && s.e[ecu::kActivationLow] != 0) {
    CStringA name;
    if (judge_.Judge(VariablePart::Activation, s.e.Pair(ecu::kActivationLow), name) == Fit::Fits)
      SetFrom(words, 12, s.e, ecu::kActivationLow);
    else
      failure = RuleFailure{check::kActivationVariable, strings::kActivationVariable};
  }
  // Written even when the activation variable was refused.
  SetPair(words, 14, s.e[ecu::kBlackOut], s.e[ecu::kShortCircuit]);
  return failure;
}

// The first carrier of the role decides alone, even if a later one would match; with no carrier
// the answer is false. It reads the table, not the active set, so the reference may come later in
// index order.
bool InputsRules::ReferenceOn(std::uint32_t referenceRole, std::uint32_t mask) const {
  for (std::size_t k = 0; k < count_ && k < ctx_.measurements.size(); ++k)
    if (Has(ctx_.measurements[k].roles, referenceRole)) return Has(MeasurementChannelMask(static_cast<int>(k)), mask);
  return false;
}

// An unknown channel counts as not connected here, whereas a RuleSubject carries mask 0 for it.
// The sign of k is tested before the cast, which would turn -1 into a huge index.
std::uint32_t InputsRules::MeasurementChannelMask(int k) const {
  if (k < 0 || static_cast<std::size_t>(k) >= count_) return channel::kNotConnected;
  int j = ctx_.ChannelOf(EcuRecord(table_, count_, static_cast<std::size_t>(k)));
  return j < 0 ? channel::kNotConnected : ctx_.ChannelTypeMask(j);
}
