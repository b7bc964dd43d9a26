#include "config/InputRange.h"

#include "core/CVekGeaContext.h"
#include "runtime/host_access.h"
#include "runtime/type_codes.h"

namespace {
constexpr std::int32_t kMeasuredMaximum = 5000;  // mV
}

ValueRange ReadInputRange(CVekGeaContext& ctx, int role) {
  if (!(ctx.roleKind[role] & kKindCalculated)) return ValueRange{0, kMeasuredMaximum, true};
  ValueRange range;
  range.known = ReadItemPair(ctx, ctx.calculatedSourceName[role], range.minimum, range.maximum) != 0;
  return range;
}
