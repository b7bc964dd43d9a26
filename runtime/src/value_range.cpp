/*
 * Reads a variable's limits; known records whether that read succeeded.
 */
#include "runtime/value_range.h"

#include "runtime/host_access.h"

ValueRange ReadVariableRange(MachineContext& ctx, const char* name) {
  ValueRange range;
  range.known = ReadItemPair(ctx, name, range.minimum, range.maximum) != 0;
  return range;
}
