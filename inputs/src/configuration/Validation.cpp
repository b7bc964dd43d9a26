/*
 * Judges the edited table and cleans it, in two separate passes over its records. The validation
 * runs the rules on each record and keeps only the first failure, so the order of the calls
 * decides which commentary a row gets. The normalisation clears what channel and roles leave
 * unused, and its later steps depend on flags that earlier ones have cleared.
 */
#include "configuration/Validation.h"

#include <algorithm>

#include "checks/InputsRules.h"
#include "core/CVekSenContext.h"

namespace {

bool Has(std::uint32_t bits, std::uint32_t any) { return (bits & any) != 0; }

// The first rule the measurement fails, in the order of the homogeneity check; the strategy
// rules come before the scale rule.
RuleFailure FirstFailure(InputsRules& rules, const RuleSubject& s) {
  if (auto failure = rules.UnknownChannel(s)) return *failure;
  if (auto failure = rules.Dependencies(s, false)) return *failure;
  ChannelUseResult use = rules.Use(s, Has(s.roles, role::kNoStatusTextsA));
  if (!use.failures.empty()) return use.failures.front();
  // A measurement that is not connected ends here with code 0; the replacement, activation and
  // scale rules below apply to connected ones only.
  if (Has(s.mask, channel::kNotConnected)) return {check::kNotConnected, 0};
  rules.Activate(s);
  SummaryWords words{};
  RuleFailures failures;
  // The result tells whether the activation rule applies; a replacement failure takes precedence
  // over activation and scale failures.
  const bool activation = rules.Replacement(s, words, failures);
  if (!failures.empty()) return failures.front();
  if (activation)
    if (auto failure = rules.Activation(s, words)) return *failure;
  if (auto failure = rules.Scale(s, words)) return *failure;
  return {check::kConnected, 0};
}

}  // namespace

CheckCodes ValidateConfiguration(CVekSenContext& ctx, const EditedTable& table, const CandidateLists& candidates) {
  CandidateJudge judge(candidates);
  InputsRules rules(ctx, table.Table(), judge);
  CheckCodes codes(table.Count(), RuleFailure{check::kNotConnected, 0});
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = FirstFailure(rules, rules.Subject(i));
  return codes;
}

bool IsValid(const CheckCodes& codes) {
  return std::all_of(codes.begin(), codes.end(), [](const RuleFailure& c) { return c.code <= check::kConnected; });
}

void NormaliseTable(const CVekSenContext& ctx, EditedTable& table) {
  for (std::size_t i = 0; i < table.Count(); ++i) {
    // A channel code the type table lacks gives mask 0: the record is not cleared as unconnected,
    // but it does lose its teeth count below.
    const std::uint32_t m = ctx.ChannelMaskOf(table.Record(i));
    const std::uint32_t r = ctx.MeasurementRoleFlags(static_cast<int>(i));
    // A reference into the table, so each change is stored at once and the last two tests see the
    // bits cleared before them.
    std::uint16_t& flags = table.At(i, ecu::kFlags);
    auto clearLimits = [&] {
      table.At(i, ecu::kBlackOut) = 0;
      table.At(i, ecu::kShortCircuit) = 0xFFFF;
    };
    if (Has(m, channel::kNotConnected)) {
      flags = 0;
      for (int k : {ecu::kInputLow, ecu::kReplacementLow, ecu::kActivationLow}) table.ClearPair(i, k);
      clearLimits();
    } else {
      flags &= static_cast<std::uint16_t>(~0x30u);
    }
    if (!Has(m, channel::kSpeed) || Has(r, role::kNoStatusTextsA)) {
      flags &= static_cast<std::uint16_t>(~(0xFF00u | ecu::kHall));
      if (!MayForceAnalogic(r, m)) flags &= static_cast<std::uint16_t>(~ecu::kForcedAnalogic);
    }
    if (!Has(r, role::kLinesScale) && !Has(m, channel::kCalculation | channel::kTransmission))
      table.ClearPair(i, ecu::kInputLow);
    if (Has(m, channel::kAutomatic) && Has(r, role::kGearPosition))
      flags &= static_cast<std::uint16_t>(~ecu::kReplacementChosen);
    // Clearing the activation bit here makes the next test clear the activation pair too, so this
    // block has to come first.
    if (!Has(flags, ecu::kReplacementChosen)) {
      flags &= static_cast<std::uint16_t>(~ecu::kActivationByVariable);
      clearLimits();
      table.ClearPair(i, ecu::kReplacementLow);
    }
    if (!Has(flags, ecu::kActivationByVariable)) table.ClearPair(i, ecu::kActivationLow);
  }
}
