// The range of a host variable's values, which the words of a configuration table that hold
// such values must keep to.
#pragma once

#include <cstdint>

#include "runtime/machine_context.h"

struct ValueRange {
  std::int32_t minimum = 0, maximum = 0;
  bool known = false;  // an unreadable range accepts no value
  bool Contains(std::uint16_t value) const { return known && minimum <= value && value <= maximum; }
  // Below the range: its low end; else above it: its high end.
  std::uint16_t Clamp(std::uint16_t value) const {
    if (value < minimum) return static_cast<std::uint16_t>(minimum);
    if (value > maximum) return static_cast<std::uint16_t>(maximum);
    return value;
  }
};

// The host's range of the variable; a failed read is reported and leaves the range unknown.
ValueRange ReadVariableRange(MachineContext& ctx, const char* name);
