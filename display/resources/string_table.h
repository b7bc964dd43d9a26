// The Wibrox plug-in's own string table, in English and in French.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace wibrox {
extern const platform::StringTable kStrings;
extern const platform::StringTable kFrenchStrings;
}  // namespace wibrox
