/*
 * Declares the test plug-in's string tables for both languages.
 */
#pragma once

#include <vector>

#include "platform/resources.h"

namespace vektest {
extern const platform::StringTable kStrings;
extern const platform::StringTable kFrenchStrings;
}  // namespace vektest
