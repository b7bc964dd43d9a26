// Dialog templates every plug-in carries (the error configuration report window).
#pragma once

#include <vector>

#include "platform/resources.h"

namespace common {
extern const std::vector<platform::DialogTemplate> kDialogs;
extern const std::vector<platform::DialogTemplate> kFrenchDialogs;
}  // namespace common
