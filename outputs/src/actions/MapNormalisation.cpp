/*
 * Clamps the data words of a map block in place, to a ceiling chosen by the command's code; the
 * block's other words stay as they are. Under code 0x2000 a value of 0x9000 becomes 0x8000.
 */
#include "actions/MapNormalisation.h"

#include <algorithm>

#include "runtime/map_block.h"

namespace {

constexpr std::uint16_t kFirstOnOffCode = 0x1000;
constexpr std::uint16_t kFirstPwmCode = 0x2000;
constexpr std::uint16_t kOnOffMaximum = 1;
constexpr std::uint16_t kPwmMaximum = 0x8000;

}  // namespace

bool LimitMapData(std::vector<std::uint16_t>& words, std::uint16_t code) {
  if (code < kFirstOnOffCode || !CheckMapBlock(words)) return false;
  const std::uint16_t maximum = code >= kFirstPwmCode ? kPwmMaximum : kOnOffMaximum;
  const MapBlock block(words);
  // The data's offset within words gives iterators into words itself, so the clamp changes the
  // caller's vector.
  const auto first = words.begin() + (block.Data().data() - words.data());
  const auto last = first + static_cast<std::ptrdiff_t>(block.Data().size());
  bool changed = false;
  std::for_each(first, last, [&](std::uint16_t& value) {
    if (value <= maximum) return;
    value = maximum;
    changed = true;
  });
  return changed;
}
