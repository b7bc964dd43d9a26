// The computations of the gear recorders, on maps built for the case.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "config/GearboxConfig.h"
#include "recording/GearRecording.h"

namespace {

using Words = std::vector<std::uint16_t>;
using Limits = std::vector<std::pair<int, int>>;

// A map of the current layout with one gear record per name code, limits and ratios zero.
Words MapWithGears(const std::vector<std::uint16_t>& names) {
  Words map = DefaultGearboxMap();
  map.resize(cfg::kFixedWords + cfg::kGearWords * names.size(), 0);
  for (std::size_t g = 0; g < names.size(); ++g) map[cfg::kFixedWords + cfg::kGearWords * g + 3] = names[g];
  // Word 0 holds the map's length in bytes, two for each word, so it is set only after the resize.
  map[0] = static_cast<std::uint16_t>(map.size() * 2);
  return map;
}

// Reads the limits back through GearboxConfig, so the cases also check that they landed where the
// configuration looks for low and high.
Limits LimitsOf(const Words& map) {
  Limits limits;
  GearboxConfig config(map);
  for (std::int32_t g = 0; g < config.GearCount(); ++g)
    limits.emplace_back(config.GearAt(g).low, config.GearAt(g).high);
  return limits;
}

// The means stand in the map's gear order and need not be sorted; low and high are the ends of the
// range that the limits are clamped to.
struct LimitsCase {
  const char* what;
  std::vector<std::uint32_t> means;
  std::int32_t low, high;
  Limits limits;
};

class GearLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(GearLimits, LieFortyPercentTowardsTheNeighboursWithinTheRange) {
  const LimitsCase& c = GetParam();
  // All gears get the same name, so the expected limits can come from the means alone.
  Words map = MapWithGears(std::vector<std::uint16_t>(c.means.size(), cfg::kNeutral));
  ComputeGearLimits(map, c.means, c.low, c.high);
  EXPECT_EQ(LimitsOf(map), c.limits);
}

// In the first case 3000 and 4500 are 1500 apart and 40 % of that is 600, so the third gear ends
// at 3600 and the fourth starts at 3900. Nothing lies above the fourth, so it uses the 600 again
// and 5100 is cut to 5000. A lone gear at 2000 measures to the range's ends instead: 2000 - 800 =
// 1200 and 2000 + 1200 = 3200.
INSTANTIATE_TEST_SUITE_P(
    Means, GearLimits,
    ::testing::Values(
        LimitsCase{"four gears, the highest mirrors the gap below it and is clamped",
                   {1000, 2000, 3000, 4500}, 0, 5000,
                   {{600, 1400}, {1600, 2400}, {2600, 3600}, {3900, 5000}}},
        LimitsCase{"one gear reaches towards both ends of the range", {2000}, 0, 5000, {{1200, 3200}}},
        LimitsCase{"a tie at the smallest mean looks up for its low limit", {1000, 1000, 3000}, 0, 5000,
                   {{1000, 1000}, {200, 1800}, {2200, 3800}}},
        LimitsCase{"gears out of order are sorted by their means", {3000, 1000, 2000}, 0, 5000,
                   {{2600, 3400}, {600, 1400}, {1600, 2400}}},
        LimitsCase{"equal means: the missing neighbours give way to the range's ends", {2500, 2500}, 0, 5000,
                   {{2500, 3500}, {1500, 2500}}},
        LimitsCase{"a calculated input's range", {1500, 3500}, 1000, 4000, {{1000, 2300}, {2700, 4000}}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(GearLimits, OnlyTheLimitWordsOfTheRecordedGearsChange) {
  Words map = MapWithGears({cfg::kNeutral, 0x8001});
  Words before = map;
  ComputeGearLimits(map, {1000, 3000}, 0, 5000);
  for (std::size_t w = 0; w < map.size(); ++w) {
    // Low and high are the first two words of a gear record. The comparison with kFixedWords must
    // come first, as the unsigned subtraction would wrap for the fixed words.
    bool limit = w >= cfg::kFixedWords && (w - cfg::kFixedWords) % cfg::kGearWords < 2;
    if (!limit) {
      EXPECT_EQ(map[w], before[w]) << "word " << w;
    }
  }
}

TEST(GearRatios, RatiosGoToTheirGearsAroundTheNeutralAndTheToleranceFollowsTheSmallestGap) {
  Words map = MapWithGears({cfg::kReverse, cfg::kNeutral, 0x8001, 0x8002});
  map[cfg::kFixedWords + cfg::kGearWords + 2] = 77;  // the neutral's ratio is left alone
  // Three ratios serve four gears: they are handed out in gear order and the neutral is skipped
  // without using one up.
  ComputeGearRatios(map, {6000, 5000, 3000});
  GearboxConfig config(map);
  EXPECT_EQ(config.GearAt(0).ratio, 6000);
  EXPECT_EQ(config.GearAt(1).ratio, 77);
  EXPECT_EQ(config.GearAt(2).ratio, 5000);
  EXPECT_EQ(config.GearAt(3).ratio, 3000);
  // The smallest gap, 6000 - 5000 = 1000, gives 1000 x 320 / 100 = 3200.
  EXPECT_EQ(config.Word(cfg::kSpeedTolerance), 3200);  // gaps 2000, 1000, 65535
}

TEST(GearRatios, ToleranceOfOneGearIsZeroAndSaturatesAt65535) {
  Words one = MapWithGears({cfg::kNeutral, 0x8001});
  ComputeGearRatios(one, {4096});
  // A single ratio has no gap to another one, and the tolerance is then 0 and not the saturated
  // value.
  EXPECT_EQ(one[cfg::kSpeedTolerance], 0);
  EXPECT_EQ(one[cfg::kFixedWords + cfg::kGearWords + 2], 4096);

  Words wide = MapWithGears({cfg::kNeutral, 0x8001, 0x8002});
  ComputeGearRatios(wide, {10, 30000});  // 29990 x 320 / 100 is above a word
  EXPECT_EQ(wide[cfg::kSpeedTolerance], 65535);
}

TEST(RatioSample, TheRatioHasElevenFractionalBitsAndSaturates) {
  RatioSample sample;
  ASSERT_TRUE(sample.Add(1000, 3000));
  ASSERT_TRUE(sample.Add(1000, 3000));
  // Engine speed over vehicle speed, from the sums: 6000 x 2048 / 2000 = 6144, which is 3.0 with
  // eleven fractional bits.
  EXPECT_EQ(sample.Ratio(), 3u * 2048u);
  RatioSample fast;
  ASSERT_TRUE(fast.Add(1, 60000));
  EXPECT_EQ(fast.Ratio(), 65535u);
}

// A stopped vehicle or engine ends the sample; -1 counts as stopped and never reaches the division.
TEST(RatioSample, AStandingVehicleOrEngineIsRefused) {
  for (auto [speed, engine] : {std::pair{0, 3000}, std::pair{1000, 0}, std::pair{-1, 3000}, std::pair{1000, -1}}) {
    RatioSample sample;
    EXPECT_FALSE(sample.Add(speed, engine)) << speed << " " << engine;
    // A refused pair must leave the sum untouched; -1 added as an unsigned value would spoil it.
    EXPECT_EQ(sample.speedSum, 0u);
  }
}

TEST(RatioSample, SumsThatWouldOverflowStayAsTheyAre) {
  RatioSample sample;
  sample.speedSum = 0xFFFFFF00u;
  sample.engineSum = 10;
  // 0xFFFFFF00 + 0x100 would wrap to 0. The pair is dropped as a whole, so that both sums still
  // cover the same readings, and Add still answers true because nothing stands still.
  EXPECT_TRUE(sample.Add(0x100, 10));
  EXPECT_EQ(sample.speedSum, 0xFFFFFF00u);
  EXPECT_EQ(sample.engineSum, 10u);
  // 0xFE still fits below the wrap, so a dropped pair does not block later ones.
  EXPECT_TRUE(sample.Add(0xFF - 1, 10));
  EXPECT_EQ(sample.speedSum, 0xFFFFFFFEu);
  EXPECT_EQ(sample.engineSum, 20u);
}

}  // namespace
