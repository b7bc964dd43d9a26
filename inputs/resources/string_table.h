// The Plovar plug-in's own string table, in English and in French.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace plovar {
extern const platform::StringTable kStrings;
extern const platform::StringTable kFrenchStrings;
}  // namespace plovar
