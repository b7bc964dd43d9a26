/*
 * Chooses between a fixed span and a host read by the kind and source name that AnalyseInputsMap
 * stores, so that analysis must come first.
 */
#include "config/InputRange.h"

#include "core/CVekGeaContext.h"
#include "runtime/type_codes.h"

namespace {
constexpr std::int32_t kMeasuredMaximum = 5000;  // mV
}

ValueRange ReadInputRange(CVekGeaContext& ctx, int role) {
  if (!(ctx.roleKind[role] & kKindCalculated)) return ValueRange{0, kMeasuredMaximum, true};
  return ReadVariableRange(ctx, ctx.calculatedSourceName[role]);
}
