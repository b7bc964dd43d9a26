// The Kestun plug-in's edit dialog templates, in English and in French: the rev-counter dialog
// (1011), the map and motor scale dialogs (1012), the command settings dialog (1013) and the
// peak-and-hold dialog (1014).
#pragma once

#include <vector>

#include "platform/resources.h"

namespace kestun {
extern const std::vector<platform::DialogTemplate> kEditDialogs;
extern const std::vector<platform::DialogTemplate> kFrenchEditDialogs;
}  // namespace kestun
