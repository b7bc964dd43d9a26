// The map block: its counts, the order of its axes, and blocks too short or too large for them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/map_block.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Words = std::vector<std::uint16_t>;

// A block of the axes' points (the counts taken from the axes) with data 100, 101...; word 0 its
// byte size.
Words Map(const Words& first, const Words& second, std::uint16_t flags = 0) {
  // The header is nine words: size, two counts, flags, then five filler words that hold their own
  // index. The size is filled in last, once the length is known.
  Words words = {0, static_cast<std::uint16_t>(first.size()), static_cast<std::uint16_t>(second.size()), flags,
                 4, 5, 6, 7, 8};
  // The order is part of the format: first axis, second axis, then one data word per pair of
  // points. Two by three points give 9 + 2 + 3 + 6 = 20 words, hence a size word of 40.
  words.insert(words.end(), first.begin(), first.end());
  words.insert(words.end(), second.begin(), second.end());
  for (std::size_t i = 0; i < first.size() * second.size(); ++i) words.push_back(static_cast<std::uint16_t>(100 + i));
  words[0] = static_cast<std::uint16_t>(2 * words.size());
  return words;
}

// A block with the header's counts and size word as given, holding `count` words.
Words Claimed(std::uint16_t a, std::uint16_t b, std::size_t count, std::uint16_t sizeWord) {
  // The count must be at least 1, since word 0 is written unconditionally. The axis counts are
  // stored only if there is room for them, and the remaining words, flags included, stay zero.
  Words words(count, 0);
  words[0] = sizeWord;
  if (count > 2) {
    words[1] = a;
    words[2] = b;
  }
  return words;
}

Words With(Words words, std::size_t at, std::uint16_t value) {
  words[at] = value;
  return words;
}

// The block cut or padded with zeros to `count` words, its size word following.
Words Resized(Words words, std::size_t count) {
  // The axis counts are left alone, so the size word agrees with the actual length and only the
  // counts contradict it.
  words.resize(count);
  words[0] = static_cast<std::uint16_t>(2 * count);
  return words;
}

TEST(MapBlock, TwoByThreeBlockHoldsTwentyWords) {
  Words words = Map({10, 20}, {1, 2, 3});
  ASSERT_EQ(words.size(), 20u);
  EXPECT_EQ(words[0], 40);
  MapBlock map(words);
  EXPECT_TRUE(map.HasValidCounts());
  EXPECT_EQ(map.FirstCount(), 2);
  EXPECT_EQ(map.SecondCount(), 3);
  EXPECT_THAT(map.FirstAxis(), ElementsAre(10, 20));
  EXPECT_THAT(map.SecondAxis(), ElementsAre(1, 2, 3));
  EXPECT_THAT(map.Data(), ElementsAre(100, 101, 102, 103, 104, 105));
}

// Counts up to 65535 each: the word count exceeds 32 bits.
TEST(MapBlock, WordCountDoesNotWrap) {
  // Nine header words plus both axes plus their product. For 0xFFFF twice this is 2^32 + 8, which
  // 32 bits would reduce to 8. For 0x00FF and 0x0100 it is 65800, which 16 bits would reduce to
  // 264; block cases below use those reduced lengths.
  EXPECT_EQ(MapBlock::WordCount(2, 3), 20u);
  EXPECT_EQ(MapBlock::WordCount(0xFFFF, 0xFFFF), 0x100000008ull);
  EXPECT_EQ(MapBlock::WordCount(0x00FF, 0x0100), 65800u);
}

struct CheckCase {
  std::string label;
  Words words;
  int wellFormed;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.label; }

class CheckMapBlockTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckMapBlockTest, AcceptsOnlyWellFormedMaps) {
  EXPECT_EQ(CheckMapBlock(GetParam().words), GetParam().wellFormed);
  // A block can be refused for its axis order or size word while its counts are valid, and its
  // axes are then still readable. Only invalid counts must leave all three parts empty.
  if (!GetParam().wellFormed && !MapBlock(GetParam().words).HasValidCounts()) {
    MapBlock map(GetParam().words);
    EXPECT_THAT(map.FirstAxis(), IsEmpty());
    EXPECT_THAT(map.SecondAxis(), IsEmpty());
    EXPECT_THAT(map.Data(), IsEmpty());
  }
}

// Flag bits 0 and 2 each lift the ordering rule for the first axis, bits 1 and 3 for the second,
// so 0xA does not help the first. The size word is halved rounding down: 41 bytes still means 20
// words, whereas 38 and 42 mean 19 and 21. The zero-point blocks have matching lengths, such as 9
// + 0 + 3 + 0 = 12 words, so only the zero count can refuse them. Values 0x7FFF and 0x8000 would
// swap order if compared as signed.
INSTANTIATE_TEST_SUITE_P(
    Blocks, CheckMapBlockTest,
    ::testing::Values(
        CheckCase{"BothAxesAscending", Map({10, 20}, {1, 2, 3}), 1},
        CheckCase{"EqualFirstAxisValues", Map({10, 10}, {1, 2, 3}), 0},
        CheckCase{"EqualFirstAxisFreedByBit0", Map({10, 10}, {1, 2, 3}, 0x1), 1},
        CheckCase{"EqualFirstAxisFreedByBit2", Map({10, 10}, {1, 2, 3}, 0x4), 1},
        CheckCase{"FirstAxisNotFreedBySecondAxisBits", Map({10, 10}, {1, 2, 3}, 0xA), 0},
        CheckCase{"DescendingSecondAxis", Map({10, 20}, {3, 2, 1}), 0},
        CheckCase{"SecondAxisFreedByBit1", Map({10, 20}, {3, 2, 1}, 0x2), 1},
        CheckCase{"SecondAxisFreedByBit3", Map({10, 20}, {3, 3, 1}, 0x8), 1},
        CheckCase{"AxisComparedUnsigned", Map({0x7FFF, 0x8000}, {1}), 1},
        CheckCase{"AxisDescendingUnsigned", Map({0x8000, 0x7FFF}, {1}), 0},
        CheckCase{"OnePointFirstAxisNeverOrdered", Map({500}, {1, 2}), 1},
        CheckCase{"OnePointByOnePoint", Map({7}, {7}), 1},
        CheckCase{"FirstAxisOfZeroPoints", Claimed(0, 3, 12, 24), 0},
        CheckCase{"SecondAxisOfZeroPoints", Claimed(3, 0, 12, 24), 0},
        CheckCase{"NoPointsAtAll", Claimed(0, 0, 9, 18), 0},
        CheckCase{"NoWord", Words{}, 0},
        CheckCase{"OneWord", Words{2}, 0},
        CheckCase{"ShorterThanTheHeader", Claimed(0, 0, 8, 16), 0},
        CheckCase{"WrappingCountsShorterThanTheHeader", Claimed(0xFFFF, 0xFFFF, 8, 16), 0},
        CheckCase{"WrappingCountsInAHeader", Claimed(0xFFFF, 0xFFFF, 9, 18), 0},
        CheckCase{"CountsBeyond16Bits", Claimed(0x00FF, 0x0100, 264, 528), 0},
        CheckCase{"SizeWordOneWordShort", With(Map({10, 20}, {1, 2, 3}), 0, 38), 0},
        CheckCase{"SizeWordOneWordLong", With(Map({10, 20}, {1, 2, 3}), 0, 42), 0},
        CheckCase{"SizeWordOddByte", With(Map({10, 20}, {1, 2, 3}), 0, 41), 1},
        CheckCase{"OneDataWordMissing", Resized(Map({10, 20}, {1, 2, 3}), 19), 0},
        CheckCase{"OneDataWordTooMany", Resized(Map({10, 20}, {1, 2, 3}), 21), 0}),
    [](const auto& test) { return test.param.label; });

}  // namespace
