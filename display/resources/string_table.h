// The Wibrox plug-in's own string table, in English and in French.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace wibrox {
extern const std::vector<platform::StringResource> kStrings;
extern const std::vector<platform::StringResource> kFrenchStrings;
}  // namespace wibrox
