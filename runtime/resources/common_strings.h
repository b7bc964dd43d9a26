// The string-table entries every plug-in shares: host error texts, action refusals and the
// machine reset messages. Each plug-in adds its own 17011 and 17014.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace common {
extern const platform::StringTable kStrings;
extern const platform::StringTable kFrenchStrings;
// Machine reset messages at 18100-18102 (gearbox, outputs, banks).
extern const platform::StringTable kResetStrings;
extern const platform::StringTable kFrenchResetStrings;
// The same messages at 19000-19002 (display).
extern const platform::StringTable kDisplayResetStrings;
extern const platform::StringTable kFrenchDisplayResetStrings;
}  // namespace common
