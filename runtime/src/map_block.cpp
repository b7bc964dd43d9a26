/*
 * Reads a flat array of words as header, first axis, second axis and data, in that order. Each
 * part is cut out only after HasValidCounts has matched the counts to the length, so a malformed
 * block gives empty spans.
 */
#include "runtime/map_block.h"

#include <algorithm>
#include <functional>

// Folds a + b + a * b into one product: 2 and 3 give 3 * 3 + 2 = 11 words after the header.
std::uint64_t MapBlock::WordCount(std::uint16_t a, std::uint16_t b) {
  return (std::uint64_t{a} + 1) * b + a + kHeaderWords;
}

bool MapBlock::HasValidCounts() const {
  if (words_.size() < kHeaderWords) return false;
  // The size word counts bytes, hence the halving.
  if (words_.size() != words_[kSizeWord] / 2u) return false;
  if (FirstCount() == 0 || SecondCount() == 0) return false;
  return words_.size() == WordCount(FirstCount(), SecondCount());
}

std::span<const std::uint16_t> MapBlock::Part(std::size_t first, std::size_t count) const {
  if (!HasValidCounts()) return {};
  return words_.subspan(first, count);
}

std::span<const std::uint16_t> MapBlock::FirstAxis() const { return Part(kHeaderWords, FirstCount()); }

std::span<const std::uint16_t> MapBlock::SecondAxis() const {
  return Part(kHeaderWords + FirstCount(), SecondCount());
}

std::span<const std::uint16_t> MapBlock::Data() const {
  return Part(kHeaderWords + FirstCount() + SecondCount(), std::size_t{FirstCount()} * SecondCount());
}

namespace {
// Searching for a neighbour that is greater or equal makes a repeated value fail too.
bool StrictlyAscending(std::span<const std::uint16_t> axis) {
  return std::adjacent_find(axis.begin(), axis.end(), std::greater_equal<>()) == axis.end();
}
}  // namespace

int CheckMapBlock(const std::vector<std::uint16_t>& words) {
  MapBlock map(words);
  if (!map.HasValidCounts()) return 0;
  if (!(map.Flags() & MapBlock::kFirstAxisUnordered) && !StrictlyAscending(map.FirstAxis())) return 0;
  if (!(map.Flags() & MapBlock::kSecondAxisUnordered) && !StrictlyAscending(map.SecondAxis())) return 0;
  return 1;
}
