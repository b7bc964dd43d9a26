/*
 * Turns a key and a raw number from the host into display text. The key is first resolved to a
 * measurement index, directly or through the scale input selected on a map, and a failed lookup
 * ends in blanks. The measurement's map then decides between an on-off word and a number, while
 * channel values may instead use the formatting of their calculation variable. Time texts skip the
 * lookup and depend only on the context's resolution. Nothing here changes the context directly.
 */
#include "live/LiveTexts.h"

#include "checks/MapChecks.h"
#include "core/CVekSenContext.h"
#include "inputs_strings.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

namespace {

constexpr std::int32_t kEdgeZero = 0x8000;  // the raw value of "no edge"; signed values are offset by it
constexpr std::int32_t kMapKind = 2;
const char* const kBlank = "        ";

// The signed form widens before subtracting, so no raw value can overflow. Raw 0x8000 gives +0 and
// 0x7FFF gives -1, each padded on the left to eight characters.
CStringA Number(std::int32_t raw, NumberForm form) {
  CStringA text;
  if (form == NumberForm::Signed) text.Format("%+8lld", static_cast<long long>(raw) - kEdgeZero);
  else text.Format("%8u", static_cast<unsigned>(raw));
  return text;
}

CStringA EdgeText(std::int32_t raw) {
  if (raw == kEdgeZero) return LoadResStringA(strings::kEdgeStable);
  return LoadResStringA(raw > kEdgeZero ? strings::kEdgeOn : strings::kEdgeOff);
}

// A value of a map: 1 on, 0 off, anything else unknown.
CStringA MapOnOff(std::int32_t raw) {
  if (raw == 1) return LoadResStringA(strings::kOn);
  if (raw == 0) return LoadResStringA(strings::kOff);
  return LoadResStringA(strings::kUnknownState);
}

// The conversion result is tested first, so the map data decides only after a result of 1.
bool ShowsOnOff(const Measurement& m) { return m.conversionResult == 1 && IsHysteresisMap(m.mapData); }

// The map's selected scale input, from its edit copy while it has one; -1 for none.
std::int32_t SelectedInput(CVekSenContext& ctx, const CStringA& map) {
  std::int32_t high = -1, low = -1;
  if (!ReadMapAxisSelect(ctx, map, high, low)) return -1;
  // Exactly one axis must be selected. With none or both there is no single scale input to follow,
  // and the answer is -1.
  bool vertical = high == -1 && low != -1, horizontal = low == -1 && high != -1;
  if (!vertical && !horizontal) return -1;
  std::int32_t editing = 0, input = -1;
  // A failed read of the editing state counts as not editing, so the map itself is read.
  bool fromCopy = ReadMapEditing(ctx, map, editing) && editing != 0;
  if (vertical)
    return (fromCopy ? ReadEditVerticalInput(ctx, map, input) : ReadMapVerticalInput(ctx, map, input)) ? input : -1;
  return (fromCopy ? ReadEditHorizontalInput(ctx, map, input) : ReadMapHorizontalInput(ctx, map, input)) ? input : -1;
}

// The time forms put the decimal point before the last three (or the last) digits.
CStringA WithPoint(CStringA text, int decimals) {
  // The text must hold at least that many digits. The callers ensure it by precision: four digits
  // for three decimals, two for one.
  int at = text.GetLength() - decimals;
  return text.Left(at) + "." + text.Mid(at);
}

}  // namespace

// Follows a map key to its measurement: the key must name an existing variable of the map kind,
// whose selected input is then matched against measurement or raw variable identifiers.
int MeasurementOfMapKey(CVekSenContext& ctx, std::int32_t key, bool byRawValue) {
  CStringA map, inputName;
  std::int32_t kind = -1;
  if (!ResolveVariableName(ctx, key, map) || !VariableExists(ctx, map) || !ReadVariableKind(ctx, map, kind) ||
      kind != kMapKind)
    return -1;
  std::int32_t input = SelectedInput(ctx, map);
  if (!byRawValue) return ctx.IndexOfMeasurementId(input);
  return ResolveVariableName(ctx, input, inputName) ? ctx.IndexOfRawVariableId(input) : -1;
}

CStringA ChannelValueText(CVekSenContext& ctx, std::int32_t key, std::int32_t raw, std::int32_t flag) {
  int i = ctx.IndexOfRawVariableId(key);
  // The key is tried as a raw value variable, then as a conversion map, then as a map whose
  // selected input is a raw value variable. The first match wins.
  if (i < 0) i = ctx.IndexOfConversionMapId(key);
  if (i < 0) i = MeasurementOfMapKey(ctx, key, true);
  if (i < 0) return kBlank;
  // The record is consulted only in these two table states; in any other the value falls through
  // to a plain number.
  if (ctx.tableState == kErrorsRemain || ctx.tableState == kConsistent) {
    EcuRecord e = ctx.Record(static_cast<std::size_t>(i));
    std::uint32_t mask = ctx.ChannelMaskOf(e);
    CStringA variable, text;
    // A measurement from calculation shows its value as the calculation variable does.
    if ((mask & ctx.measurements[static_cast<std::size_t>(i)].allowedTypes) != 0 && (mask & channel::kCalculation) &&
        ResolveVariableName(ctx, e.Pair(ecu::kInputLow), variable) &&
        FormatItemValueFlagged(flag, ctx, variable, raw, text, 0, 0))
      return text;
  }
  // Also reached when the calculation variable cannot be resolved or formatted.
  return Number(raw, flag ? NumberForm::Signed : NumberForm::Unsigned);
}

CStringA MeasurementValueText(CVekSenContext& ctx, std::int32_t key, std::int32_t raw, std::int32_t flag,
                              NumberForm form) {
  int i = ctx.IndexOfMeasurementId(key);
  // Remembers how the key was found, because a map key shows "unknown" for a value such as 2 where
  // a measurement key shows "on".
  bool byMap = i < 0;
  if (byMap) i = MeasurementOfMapKey(ctx, key, false);
  if (i < 0 || static_cast<std::size_t>(i) >= ctx.Count()) return kBlank;
  if (!ShowsOnOff(ctx.measurements[static_cast<std::size_t>(i)])) return Number(raw, form);
  if (flag) return EdgeText(raw);
  if (byMap) return MapOnOff(raw);
  return LoadResStringA(raw != 0 ? strings::kOn : strings::kOff);
}

CStringA MapValueText(CVekSenContext& ctx, std::int32_t key, std::int32_t raw, std::int32_t flag, NumberForm form) {
  int i = ctx.IndexOfConversionMapId(key);
  // A negative conversion result gives blanks; otherwise the map's data alone decides between
  // number and on-off text.
  if (i < 0 || ctx.measurements[static_cast<std::size_t>(i)].conversionResult < 0) return kBlank;
  if (!IsHysteresisMap(ctx.measurements[static_cast<std::size_t>(i)].mapData)) return Number(raw, form);
  return flag ? EdgeText(raw) : MapOnOff(raw);
}

CStringA TimeText(const CVekSenContext& ctx, std::int32_t value, std::int32_t flag) {
  if (flag) return SignedTimeText(ctx, value);
  auto u = static_cast<unsigned>(value);
  CStringA text;
  // At resolution 0 the value 12345 splits into 12 and 045-style padded thousandths, here 345,
  // giving "  12.345"; at resolution 1 it gives "  1234.5".
  if (ctx.timeResolution == 0) text.Format("%4u.%03u", u / 1000, u % 1000);
  else if (ctx.timeResolution == 1) text.Format("%6u.%u", u / 10, u % 10);
  else text.Format("%8u", u);
  return text;
}

CStringA SignedTimeText(const CVekSenContext& ctx, std::int32_t value) {
  long long v = static_cast<long long>(value) - kEdgeZero;
  CStringA text;
  if (ctx.timeResolution == 0) {
    // The precision counts digits without the sign, so an offset of 5 becomes "  +0005" and, with
    // the point, "  +0.005". Width 7 leaves room for the point.
    text.Format("%+7.4lld", v);
    return WithPoint(text, 3);
  }
  if (ctx.timeResolution == 1) {
    text.Format("%+7.2lld", v);
    return WithPoint(text, 1);
  }
  text.Format("%+8lld", v);
  return text;
}

CStringA ReferenceTimeText(const CVekSenContext& ctx, std::int32_t value, std::int32_t flag) {
  // Tested before the flag; otherwise 0 in the signed form would appear as -32768 in the chosen
  // resolution.
  if (value == 0) return LoadResStringA(strings::kNotUsed);
  return TimeText(ctx, value, flag);
}
