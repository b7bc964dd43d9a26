// Texts of gear records: a gear's name as its tab and the recorder show it, and a speed ratio.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

// "REVERSE", "NEUTRAL", or "Gear n" for the n-th forward gear (code 0x8000 + n).
CString FormatGearName(std::uint16_t code);
// A ratio with 11 fractional bits, with five truncated decimals: 2048 reads 1.00000.
CString FormatRatio(std::uint32_t ratio);
