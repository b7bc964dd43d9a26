// The Wibrox plug-in's own string tables, in English and in French: the texts of the two windows
// and the names of the auxiliary outputs.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace wibrox {
extern const platform::StringTable kStrings;
extern const platform::StringTable kFrenchStrings;
extern const platform::StringTable kOutputNames;
extern const platform::StringTable kFrenchOutputNames;
}  // namespace wibrox
