// The Hoskel plug-in's own string table, in English and in French, and the ids of the texts the
// code loads.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/resources.h"

namespace hoskel {
extern const platform::StringTable kStrings;
extern const platform::StringTable kFrenchStrings;
}  // namespace hoskel

namespace strings {
constexpr std::uint32_t kOptionWordNotReceived = 17017;
constexpr std::uint32_t kLimitOvershootTitle = 17200;
constexpr std::uint32_t kNoData = 17700;
}  // namespace strings
