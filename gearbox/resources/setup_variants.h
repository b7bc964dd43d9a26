// Dialog templates and strings of the paddle-shift, speed-ratio and restricted set-up dialogs
// and of the paddle-shift gear recorder.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace dralen {
extern const std::vector<platform::DialogTemplate> kPaddleDialogs;
extern const std::vector<platform::DialogTemplate> kRatioDialogs;
extern const std::vector<platform::DialogTemplate> kRestrictedDialogs;
extern const platform::StringTable kPaddleStrings;
extern const platform::StringTable kRatioStrings;
extern const platform::StringTable kRestrictedStrings;
extern const platform::StringTable kFrenchVariantStrings;
}  // namespace dralen
