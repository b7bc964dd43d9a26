/*
 * Turns gear codes and fixed-point ratios into display text; a forward gear's number is its
 * distance from neutral, so 0x8003 gives 3.
 */
#include "setup/GearTexts.h"

#include "config/GearboxConfig.h"
#include "runtime/strings.h"
#include "setup_strings.h"

CString FormatGearName(std::uint16_t code) {
  if (code == cfg::kReverse) return LoadResString(strings::kReverse);
  if (code == cfg::kNeutral) return LoadResString(strings::kNeutral);
  CString number;
  number.Format(L" %u", static_cast<unsigned>(code - cfg::kNeutral));
  return LoadResString(strings::kGear) + number;
}

CString FormatRatio(std::uint32_t ratio) {
  constexpr std::uint32_t kFraction = 0x7FF, kDecimals = 100000;
  CString text;
  // For 3072 the whole part is 1 and the rest is 1024 * 100000 >> 11 = 50000, giving 1.50000. The
  // largest product, 2047 * 100000, still fits 32 bits.
  text.Format(L"%u.%0.5u", ratio >> 11, ((ratio & kFraction) * kDecimals) >> 11);
  return text;
}
