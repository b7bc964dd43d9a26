/*
 * Maps 16-bit type codes to kind masks and counts bits in a word.
 */
#include "runtime/type_codes.h"

#include <bit>

// Dropping the upper half keeps sign extension out of the count: -1 gives 16, not 32.
int CountBits16(std::int32_t word) { return std::popcount(static_cast<std::uint32_t>(word) & 0xFFFFu); }

std::uint32_t TypeCodeMask(std::uint16_t code) {
  // Codes below 2560 come in families of 256.
  static constexpr std::uint32_t kFamilies[] = {0x0004, 0x0004, 0x0008, 0x0010, 0x0028,
                                                0x0018, 0x0080, 0x0040, 0x00C0, 0x0100};
  if (code < 2560) return kFamilies[code / 256];
  switch (code) {
    case 0xFFFC: return 0x1000;
    case 0xFFFD: return 0x2000;
    case 0xFFFE: return 0x4000;
    case 0xFFFF: return 0x8000;
    default: return 0;
  }
}

// Codes 0 to 255 share their mask with 256 to 511, so only the range test separates them.
bool IsMeasuredType(std::uint16_t code) { return code >= 256 && (TypeCodeMask(code) & kKindMeasured) != 0; }
