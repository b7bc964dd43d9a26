// The string-table entries every plug-in shares: host error texts, action refusals and the
// machine reset messages. Each plug-in adds its own 17011 and 17014.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace common {
extern const std::vector<platform::StringResource> kStrings;
extern const std::vector<platform::StringResource> kFrenchStrings;
// Machine reset messages at 18100-18102 (gearbox, outputs, banks).
extern const std::vector<platform::StringResource> kResetStrings;
extern const std::vector<platform::StringResource> kFrenchResetStrings;
// The same messages at 19000-19002 (display).
extern const std::vector<platform::StringResource> kDisplayResetStrings;
extern const std::vector<platform::StringResource> kFrenchDisplayResetStrings;
}  // namespace common
