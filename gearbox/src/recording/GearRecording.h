// What the gear recorders compute from their samples: the position limits of every gear of a
// potentiometer gearbox, and the speed ratios and their tolerance for a speed-ratio gearbox. Both
// write into the set-up dialog's edited copy of the gearbox map.
#pragma once

#include <cstdint>
#include <vector>

// Mean position of each gear, in gear order, and the position input's range: each gear's limits
// lie 40 % of the way towards its neighbours' means; the lowest mean's low limit and the highest
// mean's high limit mirror the gap to their one neighbour, and a gear without any neighbour
// reaches 40 % of the way towards the range's ends. The limits are clamped into the range.
void ComputeGearLimits(std::vector<std::uint16_t>& edited, const std::vector<std::uint32_t>& means,
                       std::int32_t rangeLow, std::int32_t rangeHigh);

// Mean ratio of each recorded gear, in gear order without the neutral gear: each gear's ratio
// word, and the tolerance from the smallest gap between two ratios.
void ComputeGearRatios(std::vector<std::uint16_t>& edited, const std::vector<std::uint32_t>& ratios);

// The running sums of one gear's speed-ratio sample.
struct RatioSample {
  std::uint32_t speedSum = 0;
  std::uint32_t engineSum = 0;

  // false when the vehicle or the engine stands: a speed of 0, or -1 (the host's value of a speed
  // it cannot measure). Otherwise both speeds are added unless either sum would overflow.
  bool Add(std::int32_t speed, std::int32_t engine);
  // Engine speed / tailshaft speed with 11 fractional bits, at most 65535; only after a
  // successful Add.
  std::uint32_t Ratio() const;
};
