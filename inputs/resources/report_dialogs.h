// The inputs' report window template (1011): the report layout with its own group box and list.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace plovar {
extern const std::vector<platform::DialogTemplate> kReportDialogs;
extern const std::vector<platform::DialogTemplate> kFrenchReportDialogs;
}  // namespace plovar
