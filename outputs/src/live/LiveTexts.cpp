/*
 * Turns raw live values into display text. The two auxiliary functions first look for the command
 * that owns the key, and OutputValue then picks the form from the sign flag, the command's
 * validity and its record code; a key that leads to no command gives eight blanks. The camshaft
 * and control-loop functions need no command, as their flags alone select the fixed-point form.
 */
#include "live/LiveTexts.h"

#include <cinttypes>
#include <cstdio>

#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "outputs_strings.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

namespace {

constexpr std::int64_t kOne = 32768;   // 1.0 in Q15, and the zero of the signed forms
constexpr std::int64_t kQ14One = 16384;
constexpr std::uint16_t kLastOnOffCode = 0x181F;
constexpr std::int32_t kMapKind = 2;

const char* const kBlank = "        ";

// v (not negative) / one = 2^shift with six or five decimals, after the sign: the remainder
// scaled by 10^decimals and shifted, so the decimals are truncated. 64 bits hold any raw value.
CStringA Fixed(const char* sign, std::int64_t v, std::int64_t one, int shift, bool sixDecimals) {
  // With one = 32768 and six decimals, v = 49152 leaves a remainder of 16384; 16384 * 1000000 >>
  // 15 is 500000, giving "1.500000". For v = 1 the result is 30, padded to "0.000030".
  unsigned long long fraction = (static_cast<unsigned long long>(v % one) * (sixDecimals ? 1000000u : 100000u)) >> shift;
  char text[64];
  std::snprintf(text, sizeof text, sixDecimals ? "%s%llu.%.6llu" : "%s%llu.%.5llu", sign,
                static_cast<unsigned long long>(v / one), fraction);
  return text;
}

// A raw value equal to the centre takes the plus sign. Raw 24576 around 32768 in Q15 is 8192 below
// it and gives "-0.25000".
CStringA Around(std::int64_t raw, std::int64_t centre, std::int64_t one, int shift) {
  return raw >= centre ? Fixed("+", raw - centre, one, shift, false) : Fixed("-", centre - raw, one, shift, false);
}

CStringA Q15Text(std::int64_t v) { return v < 0 ? Fixed("-", -v, kOne, 15, true) : Fixed("", v, kOne, 15, true); }

CStringA SignedQ15Text(std::int64_t raw) { return Around(raw, kOne, kOne, 15); }

CStringA OffsetQ14Text(std::int64_t raw, std::int64_t centre) { return Around(raw, centre, kQ14One, 14); }

// An output's value, once its command is known.
CStringA OutputValue(const CVekCmdContext& ctx, std::int32_t i, std::int32_t raw, std::int32_t sign) {
  char text[32];
  // The signed form is chosen before the command is looked at, so it works for an invalid one too:
  // raw 32768 prints as +0 and raw 32700 as -68, padded to eight characters.
  if (sign) {
    std::snprintf(text, sizeof text, "%+8" PRId64, std::int64_t{raw} - kOne);
    return text;
  }
  // Without a valid record there is no code to choose a form by, so the bare number is shown.
  if (i < 0 || !ctx.IsValidCommand(static_cast<std::size_t>(i))) {
    std::snprintf(text, sizeof text, "%8u", static_cast<unsigned>(raw));
    return text;
  }
  // Codes up to 0x181F are shown as states, where any raw value but 0 and 1 gives the error text.
  // Above that code the value is Q15 and 32768, shown as "1.000000", is the largest accepted.
  std::uint16_t code = ctx.RecordWord(static_cast<std::size_t>(i), kRecordCode);
  if (code <= kLastOnOffCode) {
    if (raw == 1) return LoadResStringA(strings::kStateOn);
    if (raw == 0) return LoadResStringA(strings::kStateOff);
    return LoadResStringA(strings::kStateError);
  }
  if (raw > kOne) return LoadResStringA(strings::kStateError);
  return Q15Text(raw);
}

std::int32_t IndexOf(const std::vector<std::int32_t>& ids, std::int32_t key) {
  if (key == -1) return -1;
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == key) return static_cast<std::int32_t>(i);
  return -1;
}

// The scale input a map shows by its axis selection: vertical (-1, n), horizontal (n, -1).
bool ShownScaleInput(CVekCmdContext& ctx, const CStringA& map, std::int32_t& input) {
  std::int32_t kind = -1, high = 0, low = 0;
  if (!ReadVariableKind(ctx, map, kind) || kind != kMapKind || !ReadMapAxisSelect(ctx, map, high, low)) return false;
  // Exactly one of the two selections must be -1. If both or neither are, no single axis is shown
  // and the lookup fails.
  bool vertical = high == -1 && low != -1;
  bool horizontal = low == -1 && high != -1;
  if (!vertical && !horizontal) return false;
  std::int32_t editing = 0;
  // A failed request counts as not editing, so the input then comes from the map itself.
  if (!ReadMapEditing(ctx, map, editing)) editing = 0;
  if (editing) return vertical ? ReadEditVerticalInput(ctx, map, input) : ReadEditHorizontalInput(ctx, map, input);
  return vertical ? ReadMapVerticalInput(ctx, map, input) : ReadMapHorizontalInput(ctx, map, input);
}

}  // namespace

CStringA FormatAuxValue(CVekCmdContext& ctx, std::int32_t key, std::int32_t raw, std::int32_t sign) {
  std::int32_t i = IndexOf(ctx.map1Ids, key);
  return i < 0 ? CStringA(kBlank) : OutputValue(ctx, i, raw, sign);
}

CStringA FormatAuxMapValue(CVekCmdContext& ctx, std::int32_t key, std::int32_t raw, std::int32_t sign) {
  std::int32_t i = IndexOf(ctx.map1CompanionIds, key);
  // Only a key that is no companion id is tried as a map's id. The input's name is not used
  // afterwards; resolving it just confirms that the input exists.
  if (i < 0 && key != -1) {
    CStringA map, inputName;
    std::int32_t input = -1;
    if (!ResolveVariableName(ctx, key, map) || !ShownScaleInput(ctx, map, input) ||
        !ResolveVariableName(ctx, input, inputName))
      return kBlank;
    // Looked up after the requests, which may have shown a box during which the host closed
    // or reran the configuration.
    i = IndexOf(ctx.map1CompanionIds, input);
  }
  return i < 0 ? CStringA(kBlank) : OutputValue(ctx, i, raw, sign);
}

// The delay form ignores the sign flag: raw 24576 is 8192 above 16384 and gives "+0.50000".
CStringA FormatCamshaftValue(bool delaying, std::int32_t raw, std::int32_t sign) {
  if (delaying) return OffsetQ14Text(raw, kQ14One);
  return sign ? SignedQ15Text(raw) : Q15Text(raw);
}

CStringA FormatRcoValue(bool flag, std::int32_t raw, std::int32_t sign) { return FormatCamshaftValue(flag, raw, sign); }

// The flag halves the step while the centre stays at 32768: raw 49152 gives "+1.00000" with it and
// "+0.50000" without.
CStringA FormatPidValue(bool flag, std::int32_t raw) { return flag ? OffsetQ14Text(raw, kOne) : SignedQ15Text(raw); }
