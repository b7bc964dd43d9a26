/*
 * Defines the English string tables, which pair a numeric id with its text. A line feed inside a
 * text starts a new line in the message shown.
 */
#include "common_strings.h"

namespace common {

const platform::StringTable kStrings = {
    {17000, L"Action canceled\nUnknown error"},
    {17001, L"Action canceled\nPandrix internal error"},
    {17002, L"Action canceled\nDll data error"},
    {17003, L"Action canceled\nDll target error"},
    {17004, L"Action canceled\nDll action error"},
    {17005, L"Action canceled\nAcces rights too low"},
    {17006, L"Action canceled\nDll transfert error"},
    {17010, L"This function can not be executed\nAn other action is running on this machine"},
    {17012, L"Final transmission error"},
    {17013, L"Action aborted"},
};

// The macro expands to three braced entries separated by commas, so the outer braces are still
// needed here.
const platform::StringTable kResetStrings = {VEK_RESET_MESSAGES(18100, 18101, 18102)};
const platform::StringTable kDisplayResetStrings = {VEK_RESET_MESSAGES(19000, 19001, 19002)};

}  // namespace common
