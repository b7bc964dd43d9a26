#pragma once

#include <vector>

#include "platform/resources.h"

namespace vektest {
extern const std::vector<platform::StringResource> kStrings;
extern const std::vector<platform::StringResource> kFrenchStrings;
}  // namespace vektest
