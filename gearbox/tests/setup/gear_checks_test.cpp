// The gear checks of the paddle-shift, restricted paddle-shift and speed-ratio gear pages, as
// tables of gear lists and what each check answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "config/GearboxConfig.h"
#include "setup/GearChecks.h"

namespace {

using Words = std::vector<std::uint16_t>;

// The forward names count up by one, which the sequence check relies on: G1 followed by G2 passes,
// G1 followed by G3 does not.
constexpr std::uint16_t R = cfg::kReverse, N = cfg::kNeutral, G1 = 0x8001, G2 = 0x8002, G3 = 0x8003;

// A map of the current layout with these gear records.
Words MapOf(const std::vector<Gear>& gears) {
  Words map = DefaultGearboxMap();
  // Cuts off the gear records that the default map brings along, so that the list holds the case's
  // gears and no others.
  map.resize(cfg::kFixedWords);
  // The order of a gear record in the map is low, high, ratio, name, which the Gear fields must be
  // written out in.
  for (const Gear& g : gears) map.insert(map.end(), {g.low, g.high, g.ratio, g.name});
  map[0] = static_cast<std::uint16_t>(map.size() * 2);
  return map;
}

// Reverse, neutral, 1st and 2nd with increasing limits and the neutral gear alone at ratio 0.
std::vector<Gear> Good() {
  return {{0, 900, 7000, R}, {1000, 1900, 0, N}, {2000, 2900, 6000, G1}, {3000, 3900, 4000, G2}};
}

// Takes the list by value and returns the changed copy, so calls can be nested to spoil two gears
// of one list.
std::vector<Gear> With(std::vector<Gear> gears, std::size_t g, Gear gear) {
  gears[g] = gear;
  return gears;
}

// Current is the gear whose tab is open. In the expected answer a code of -1 means no problem, and
// gear names the tab to show; it is set for reversed limits and stays -1 for the other codes.
struct PaddleCase {
  const char* what;
  std::vector<Gear> gears;
  std::int32_t current;
  GearProblem expected;
};

class PaddleGearCheck : public ::testing::TestWithParam<PaddleCase> {};

// A list can break several rules at once and only one is answered, so the order of the checks is
// part of what these cases fix.
TEST_P(PaddleGearCheck, AnswersTheFirstProblemAndTheControlToCorrect) {
  const PaddleCase& c = GetParam();
  GearProblem found = CheckPaddleGearList(MapOf(c.gears), c.current);
  EXPECT_EQ(found.code, c.expected.code);
  EXPECT_EQ(found.control, c.expected.control);
  EXPECT_EQ(found.gear, c.expected.gear);
}

using GC = GearControl;
// Reversed limits come first, starting with the current gear: with gears 0 and 2 both reversed and
// 2 current, the answer is 2. Shared names are found before a broken sequence, so two neutral
// gears give 2 and not 7. Reverse followed directly by 1st also breaks the sequence, but the
// missing neutral is answered first, with 6.
INSTANTIATE_TEST_SUITE_P(
    GearLists, PaddleGearCheck,
    ::testing::Values(
        PaddleCase{"consistent", Good(), 0, {-1, GC::None, -1}},
        PaddleCase{"the current gear's limits reversed", With(Good(), 1, {1900, 1000, 0, N}), 1, {0, GC::LowLimit, 1}},
        PaddleCase{"another gear's limits reversed: its tab is shown",
                   With(Good(), 3, {3900, 3000, 4000, G2}),
                   0,
                   {0, GC::LowLimit, 3}},
        PaddleCase{"the current gear wins over an earlier one",
                   With(With(Good(), 0, {900, 0, 7000, R}), 2, {2900, 2000, 6000, G1}),
                   2,
                   {0, GC::LowLimit, 2}},
        PaddleCase{"a single gear", {{0, 5000, 0, N}}, 0, {1, GC::None, -1}},
        PaddleCase{"two gears with one name", With(Good(), 3, {3000, 3900, 4000, G1}), 0, {2, GC::Name, -1}},
        PaddleCase{"two neutral gears share their name", With(Good(), 2, {2000, 2900, 0, N}), 0, {2, GC::Name, -1}},
        PaddleCase{"a neutral gear with a ratio", With(Good(), 1, {1000, 1900, 1, N}), 0, {4, GC::Ratio, -1}},
        PaddleCase{"a forward gear at ratio 0", With(Good(), 3, {3000, 3900, 0, G2}), 0, {5, GC::Ratio, -1}},
        PaddleCase{
            "reverse at ratio 0, before the neutral gear", With(Good(), 0, {0, 900, 0, R}), 0, {5, GC::Ratio, -1}},
        PaddleCase{"no neutral gear", {{0, 900, 7000, R}, {2000, 2900, 6000, G1}}, 0, {6, GC::Name, -1}},
        PaddleCase{"names out of sequence", With(Good(), 3, {3000, 3900, 4000, G3}), 0, {7, GC::Name, -1}},
        PaddleCase{"successive names need not start at reverse",
                   {{1000, 1900, 0, N}, {2000, 2900, 6000, G1}, {3000, 3900, 4000, G2}},
                   0,
                   {-1, GC::None, -1}}));

// The same fields as PaddleCase, with current again the gear whose tab is open.
struct RestrictedCase {
  const char* what;
  std::vector<Gear> gears;
  std::int32_t current;
  GearProblem expected;
};

class RestrictedGearCheck : public ::testing::TestWithParam<RestrictedCase> {};

// Names cannot be changed in the restricted dialog, so a problem with them would leave the user no
// way to correct it; such lists must pass here.
TEST_P(RestrictedGearCheck, LooksOnlyAtLimitsAndRatios) {
  const RestrictedCase& c = GetParam();
  GearProblem found = CheckRestrictedGearList(MapOf(c.gears), c.current);
  EXPECT_EQ(found.code, c.expected.code);
  EXPECT_EQ(found.control, c.expected.control);
  EXPECT_EQ(found.gear, c.expected.gear);
}

// Codes 0, 4 and 5 keep the meaning they have in the full check. In the last case gear 1 is a
// neutral with ratio 8 and gear 3 a forward gear at ratio 0; the gears are walked in order, so 4
// is answered and not 5.
INSTANTIATE_TEST_SUITE_P(
    GearLists, RestrictedGearCheck,
    ::testing::Values(
        RestrictedCase{"consistent", Good(), 0, {-1, GC::None, -1}},
        RestrictedCase{"two neutral gears pass", With(Good(), 2, {2000, 2900, 0, N}), 0, {-1, GC::None, -1}},
        RestrictedCase{"names out of sequence pass", With(Good(), 3, {3000, 3900, 4000, G3}), 0, {-1, GC::None, -1}},
        RestrictedCase{"a single gear passes", {{0, 5000, 0, N}}, 0, {-1, GC::None, -1}},
        RestrictedCase{
            "another gear's limits reversed", With(Good(), 2, {2900, 2000, 6000, G1}), 3, {0, GC::LowLimit, 2}},
        RestrictedCase{"a forward gear at ratio 0", With(Good(), 2, {2000, 2900, 0, G1}), 0, {5, GC::Ratio, -1}},
        RestrictedCase{"a neutral gear with a ratio", With(Good(), 1, {1000, 1900, 8, N}), 0, {4, GC::Ratio, -1}},
        RestrictedCase{"the first of the two ratio problems in gear order",
                       With(With(Good(), 1, {1000, 1900, 8, N}), 3, {3000, 3900, 0, G2}),
                       0,
                       {4, GC::Ratio, -1}}));

struct RatioCase {
  const char* what;
  std::vector<Gear> gears;
  // True when the check comes before a recording. A forward gear at ratio 0 is then accepted,
  // since the recording is what fills in the ratios.
  bool recording;
  int expected;
};

class RatioGearCheck : public ::testing::TestWithParam<RatioCase> {};

// This check answers a bare code, without a control or a gear to show.
TEST_P(RatioGearCheck, AnswersTheFirstProblemsCode) {
  const RatioCase& c = GetParam();
  EXPECT_EQ(CheckRatioGearList(MapOf(c.gears), c.recording), c.expected);
}

// Several lists give one gear limits of 0 to 5000, across those of its neighbours, and the first
// such list still answers -1, so overlapping limits are no problem here. The two cases with G1 at
// ratio 0 differ only in the recording flag, which turns kZeroRatio into -1.
INSTANTIATE_TEST_SUITE_P(
    GearLists, RatioGearCheck,
    ::testing::Values(
        RatioCase{"consistent", Good(), false, -1},
        RatioCase{"names need not follow each other", With(Good(), 3, {0, 5000, 4000, G3}), false, -1},
        RatioCase{"a single gear", {{0, 5000, 0, N}}, false, gst_code::kOnePosition},
        RatioCase{"two gears with one name", With(Good(), 3, {0, 5000, 4000, G1}), false, gst_code::kSameName},
        RatioCase{"a neutral gear with a ratio", With(Good(), 1, {0, 5000, 3, N}), false, gst_code::kNeutralRatio},
        RatioCase{"a forward gear at ratio 0", With(Good(), 2, {0, 5000, 0, G1}), false, gst_code::kZeroRatio},
        RatioCase{"a forward gear at ratio 0 before a recording", With(Good(), 2, {0, 5000, 0, G1}), true, -1},
        RatioCase{"no neutral gear", {{0, 5000, 7000, R}, {0, 5000, 6000, G1}}, false, gst_code::kNoNeutral}));

}  // namespace
