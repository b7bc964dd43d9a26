// The 16-bit word block in which maps travel between the host and the plug-ins:
//
//   word 0            size of the block in bytes
//   word 1            A, the number of points of the first axis
//   word 2            B, the number of points of the second axis
//   word 3            flags: bit 0 or 2, the first axis need not ascend; bit 1 or 3, the second
//   words 4..8        carried unchanged, not examined
//   9 .. 8 + A        the first axis
//   9 + A .. 8 + A + B  the second axis
//   9 + A + B ..      the A x B data values
//
// A block of A x B points holds (A + 1) x B + A + 9 words.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A view of a map's words as read from the host; the words must outlive it. Safe on any words:
// the header fields of a block shorter than its header are 0, and the axes and data are empty
// unless the counts hold.
class MapBlock {
 public:
  static constexpr std::size_t kSizeWord = 0, kFirstCountWord = 1, kSecondCountWord = 2, kFlagsWord = 3;
  static constexpr std::size_t kHeaderWords = 9;
  static constexpr std::uint16_t kFirstAxisUnordered = 0x0005;
  static constexpr std::uint16_t kSecondAxisUnordered = 0x000A;

  explicit MapBlock(std::span<const std::uint16_t> words) : words_(words) {}

  // The words a block of a x b points holds.
  static std::uint64_t WordCount(std::uint16_t a, std::uint16_t b);

  // The block holds its header, as many words as word 0 gives bytes, and exactly the words its
  // nonzero counts A and B need.
  bool HasValidCounts() const;

  std::uint16_t FirstCount() const { return Header(kFirstCountWord); }
  std::uint16_t SecondCount() const { return Header(kSecondCountWord); }
  std::uint16_t Flags() const { return Header(kFlagsWord); }
  std::span<const std::uint16_t> FirstAxis() const;
  std::span<const std::uint16_t> SecondAxis() const;
  std::span<const std::uint16_t> Data() const;

 private:
  std::uint16_t Header(std::size_t word) const { return words_.size() >= kHeaderWords ? words_[word] : 0; }
  std::span<const std::uint16_t> Part(std::size_t first, std::size_t count) const;

  std::span<const std::uint16_t> words_;
};

// 1 when the words form a well-formed map: its counts hold, and each axis of two points or more
// ascends strictly (as unsigned values) unless the flags free it; else 0.
int CheckMapBlock(const std::vector<std::uint16_t>& words);
