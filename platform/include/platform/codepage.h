// Conversion between 8-bit text in the ANSI code page (Windows-1252) and wide text.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform {

// Characters outside Windows-1252 become '?', as the system's conversion does.
VEK_PLATFORM_API std::string WideToAnsi(std::wstring_view text);
VEK_PLATFORM_API std::wstring AnsiToWide(std::string_view text);

}  // namespace platform
