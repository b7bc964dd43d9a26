// The resources of the tests of what the plug-ins' dialogs share: the messages every plug-in
// shares, a help text and a dialog with a numeric edit.
#pragma once

#include "platform/types.h"

constexpr UINT kNumbersDialog = 9101;
constexpr int kNumberEdit = 100;
constexpr UINT kPulsesHelp = 19100;
