// The Kestun plug-in's own string tables, in English and in French: the messages, report lines,
// description pieces and state texts, and the names of the command configurations.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace kestun {
extern const platform::StringTable kStrings;
extern const platform::StringTable kFrenchStrings;
extern const platform::StringTable kCatalogueStrings;
extern const platform::StringTable kFrenchCatalogueStrings;
}  // namespace kestun
