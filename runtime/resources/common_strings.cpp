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

#define VEK_RESET_MESSAGES(base)                                                                  \
  {base + 0, L"Machine reset failed\nSorry, you have to switch off machine by hand"},             \
      {base + 1, L"The machine must be reset to activate this configuration\nDo you want that "   \
                 L"Pandrix do it now ?"},                                                          \
      {base + 2, L"The machine must be switched off and engine stopped to activate this configuration"}

const platform::StringTable kResetStrings = {VEK_RESET_MESSAGES(18100)};
const platform::StringTable kDisplayResetStrings = {VEK_RESET_MESSAGES(19000)};

}  // namespace common
