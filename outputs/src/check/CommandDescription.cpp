/*
 * Turns a command's record words into the text of its settings item. DescriptionText reads the
 * codes of the command and of its twin partner, asks the catalogue for string ids, then appends
 * the inversion, the parameter and a mode line. DescribeCommand passes the result on for writing,
 * error text included.
 */
#include "check/CommandDescription.h"

#include <cstdio>

#include "config/Catalogue.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "outputs_strings.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

namespace {

constexpr std::uint16_t kFixedState = 0x1000;
constexpr std::uint16_t kLastMillisecondCode = 0x181F;  // on-off families: the stepper's step time
constexpr std::uint16_t kLastHertzCode = 0x281F;        // PWM families: the frequency
constexpr std::uint32_t kPushPullBits = 0x8800;
constexpr std::uint32_t kPeakHoldBits = 0x4400;

CStringA Text(std::uint32_t id) { return LoadResStringA(id); }

// The limits are tested from low to high, so the first one not exceeded decides: 0x1801 reads as
// ms, 0x2808 as Hz and 0x3000 as Pls.
const char* Unit(std::uint16_t code) {
  if (code <= kLastMillisecondCode) return " ms)";
  if (code <= kLastHertzCode) return " Hz)";
  return " Pls)";
}

// Push-pull is tested first and so wins when bits of both masks are set; a mode such as 0x0001
// matches neither and reads as standard.
std::uint32_t ModeText(std::uint32_t mode) {
  if (mode & kPushPullBits) return strings::kPushPullMode;
  if (mode & kPeakHoldBits) return strings::kPeakHoldMode;
  return strings::kStandardMode;
}

}  // namespace

CStringA DescriptionText(const CVekCmdContext& ctx, std::size_t i) {
  if (!ctx.IsValidCommand(i) || i >= ctx.descriptors.size()) return Text(strings::kErrorOrUnknown) + "\n";
  auto info = [&ctx](std::int32_t query, std::uint32_t code) { return GetCommandInfo(query, ctx, code); };
  std::uint16_t code = ctx.RecordWord(i, kRecordCode);
  auto t = static_cast<std::uint32_t>(ctx.descriptors[i][kDescriptorPartner]);
  bool partnerValid = t != kNoPartner && ctx.IsValidCommand(t);
  std::uint32_t ct = partnerValid ? ctx.RecordWord(t, kRecordCode) : 0;
  bool negative = info(kQueryTwinKind, code) >= 2;

  // An unused output or a negative part is named by what it is for its positive partner.
  if (code == kUnusedCode || (partnerValid && negative)) {
    if (partnerValid && info(kQueryTwinKind, ct) == kPositivePart)
      return Text(negative ? info(kQueryLongName, code) : info(kQueryPartnerLongName, ct));
    return Text(strings::kNotUsed) + "\n";
  }

  bool partnerNamesIt = info(kQueryTwinKind, code) == kPositivePart && partnerValid && info(kQueryTwinKind, ct) >= 2;
  CStringA text = Text(partnerNamesIt ? info(kQueryPartnerLongName, ct) : info(kQueryLongName, code));
  std::uint16_t mode = ctx.RecordWord(i, kRecordMode);
  bool inverted = (mode & kModeInverted) != 0;
  // A range of 0 to 0 is what the catalogue gives for a code without parameter, so the parameter
  // word is then left out.
  if (info(kQueryParameterMin, code) == 0 && info(kQueryParameterMax, code) == 0) {
    if (code == kFixedState) text += " (" + Text(inverted ? strings::kToGround : strings::kNotToGround) + ")";
    else if (inverted) text += Text(strings::kInverted);
  } else {
    if (inverted) text += Text(strings::kInverted);
    char parameter[16];
    std::snprintf(parameter, sizeof parameter, "%u", static_cast<unsigned>(ctx.RecordWord(i, kRecordParameter)));
    // Unit closes the bracket opened here: parameter 300 with code 0x2808 gives " (300 Hz)".
    text += CStringA(" (") + parameter + Unit(code);
  }
  return text + "\n" + Text(ModeText(mode));
}

void DescribeCommand(CVekCmdContext& ctx, std::size_t i) {
  // An index beyond the settings names has no item to write to and is skipped.
  if (i < ctx.settingsNames.size()) WriteDataText(ctx, ctx.settingsNames[i], DescriptionText(ctx, i));
}
