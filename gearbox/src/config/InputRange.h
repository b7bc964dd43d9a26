// The range of a role input's values, which the gear limits and the switch levels must keep to.
#pragma once

#include <cstdint>

class CVekGeaContext;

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

// A calculated input takes the host's range of the variable it is calculated from (a failed read
// is reported and leaves the range unknown); any other input measures 0..5000 mV.
ValueRange ReadInputRange(CVekGeaContext& ctx, int role);
