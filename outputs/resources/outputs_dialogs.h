// The Kestun plug-in's dialog templates, in English and in French: its report window (1010).
#pragma once

#include <vector>

#include "platform/resources.h"

namespace kestun {
extern const std::vector<platform::DialogTemplate> kDialogs;
extern const std::vector<platform::DialogTemplate> kFrenchDialogs;
}  // namespace kestun
