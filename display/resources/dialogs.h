// The dialog templates of the Wibrox plug-in: the machine configuration display and the tuning
// configuration list, in English and in French.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace wibrox {
extern const std::vector<platform::DialogTemplate> kDialogs;
extern const std::vector<platform::DialogTemplate> kFrenchDialogs;

// The two templates with their texts: the group boxes' captions.
std::vector<platform::DialogTemplate> DisplayDialogs(const wchar_t* configurationGroup, const wchar_t* tuningGroup);
}  // namespace wibrox
