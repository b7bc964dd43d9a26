// The dialog template of the limit-overshoot scale-input edit, in English and in French, and
// the ids of its controls.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace hoskel {
extern const std::vector<platform::DialogTemplate> kDialogs;
extern const std::vector<platform::DialogTemplate> kFrenchDialogs;

// The template with its texts: caption, group box, the two labels, OK and Cancel.
platform::DialogTemplate MapDialog(const wchar_t* caption, const wchar_t* group, const wchar_t* vertical,
                                   const wchar_t* horizontal, const wchar_t* cancel);
}  // namespace hoskel

constexpr unsigned IDD_MAP_SCALE = 1012;
constexpr int IDC_VERTICAL_INPUT = 1022;   // shown, never editable
constexpr int IDC_HORIZONTAL_INPUT = 1023;
constexpr int IDC_VERTICAL_LABEL = 1033;
constexpr int IDC_HORIZONTAL_LABEL = 1035;
constexpr int IDC_MAP_GROUP = 1036;
