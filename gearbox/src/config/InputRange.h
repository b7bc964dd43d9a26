// The range of a role input's values, which the gear limits and the switch levels must keep to.
#pragma once

#include "runtime/value_range.h"

class CVekGeaContext;

// A calculated input takes the host's range of the variable it is calculated from (a failed read
// is reported and leaves the range unknown); any other input measures 0..5000 mV.
ValueRange ReadInputRange(CVekGeaContext& ctx, int role);
