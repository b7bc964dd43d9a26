// Dialog templates of the gearbox set-up dialog and its pages, the gear recorder and the map
// scale-input dialog.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace dralen {
extern const std::vector<platform::DialogTemplate> kSetupDialogs;
}  // namespace dralen
