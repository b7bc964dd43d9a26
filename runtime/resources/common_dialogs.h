// Dialog templates every plug-in carries (the error configuration report window).
#pragma once

#include <vector>

#include "platform/resources.h"

namespace common {
extern const std::vector<platform::DialogTemplate> kDialogs;
extern const std::vector<platform::DialogTemplate> kFrenchDialogs;

// The report window's layout with its texts: a Close button, the group box and the list (a
// plug-in's own report template may give them other ids).
platform::DialogTemplate ReportDialog(UINT id, const wchar_t* caption, const wchar_t* close, const wchar_t* note,
                                      int groupId = 1000, int listId = 1001);
}  // namespace common
