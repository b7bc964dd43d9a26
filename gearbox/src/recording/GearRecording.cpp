#include "recording/GearRecording.h"

#include <algorithm>
#include <numeric>

#include "config/GearboxConfig.h"

namespace {

constexpr std::uint32_t kLimitShare = 40;      // % of the distance to the neighbouring mean
constexpr std::uint32_t kToleranceShare = 320;  // % of the smallest ratio gap
constexpr std::uint32_t kMaxWord = 65535;
constexpr std::uint32_t kRatioOne = 2048;       // 11 fractional bits

std::uint32_t Share(std::uint32_t distance, std::uint32_t percent) { return distance * percent / 100; }

// min(high, max(low, value)), compared as signed values.
std::uint32_t Clamp(std::uint32_t value, std::int32_t low, std::int32_t high) {
  const auto clamped = std::min<std::int64_t>(high, std::max<std::int64_t>(low, static_cast<std::int32_t>(value)));
  return static_cast<std::uint32_t>(clamped);
}

void SetWord(std::vector<std::uint16_t>& words, std::size_t index, std::uint32_t value) {
  if (index < words.size()) words[index] = static_cast<std::uint16_t>(value);
}

// Indexes of the values in ascending order of value, ties in their own order.
std::vector<std::size_t> AscendingOrder(const std::vector<std::uint32_t>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  return order;
}

}  // namespace

// The distances are unsigned 32-bit values; a limit that leaves the range is brought back into it.
void ComputeGearLimits(std::vector<std::uint16_t>& edited, const std::vector<std::uint32_t>& means,
                       std::int32_t rangeLow, std::int32_t rangeHigh) {
  if (means.empty()) return;
  const std::vector<std::size_t> order = AscendingOrder(means);
  const std::uint32_t minMean = means[order.front()], maxMean = means[order.back()];
  const auto lo = static_cast<std::uint32_t>(rangeLow), hi = static_cast<std::uint32_t>(rangeHigh);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::uint32_t m = means[order[k]];
    const bool hasPrev = k > 0, hasNext = k + 1 < order.size();
    const std::uint32_t prev = hasPrev ? means[order[k - 1]] : 0, next = hasNext ? means[order[k + 1]] : 0;
    // The lowest gears look up for their low limit, the highest look down for their high limit.
    std::uint32_t c = m == minMean ? (hasNext ? m - Share(next - m, kLimitShare) : m - Share(m - lo, kLimitShare))
                                   : m - Share(m - prev, kLimitShare);
    std::uint32_t d = m == maxMean ? (hasPrev ? m + Share(m - prev, kLimitShare) : m + Share(hi - m, kLimitShare))
                                   : m + Share(next - m, kLimitShare);
    SetWord(edited, cfg::GearWord(order[k], cfg::kGearLow), Clamp(c, rangeLow, rangeHigh));
    SetWord(edited, cfg::GearWord(order[k], cfg::kGearHigh), Clamp(d, rangeLow, rangeHigh));
  }
}

void ComputeGearRatios(std::vector<std::uint16_t>& edited, const std::vector<std::uint32_t>& ratios) {
  const std::vector<std::size_t> order = AscendingOrder(ratios);
  std::uint32_t minGap = kMaxWord;
  for (std::size_t k = 0; k < order.size(); ++k) {
    std::uint32_t gap = k + 1 < order.size() ? ratios[order[k + 1]] - ratios[order[k]] : kMaxWord;
    if (order.size() == 1) gap = 0;
    minGap = std::min(minGap, gap);
  }
  SetWord(edited, cfg::kSpeedTolerance, std::min(Share(minGap, kToleranceShare), kMaxWord));

  // The neutral gear was not recorded: the values after it belong to the gears after it.
  const std::int32_t gears = GearboxConfig(edited).GearCount();
  std::size_t neutral = static_cast<std::size_t>(gears);
  for (std::int32_t g = 0; g < gears; ++g)
    if (GearboxConfig(edited).GearAt(g).name == cfg::kNeutral) {
      neutral = static_cast<std::size_t>(g);
      break;
    }
  for (std::size_t k = 0; k < ratios.size(); ++k) SetWord(edited, cfg::GearWord(k < neutral ? k : k + 1, cfg::kGearRatio), ratios[k]);
}

bool RatioSample::Add(std::int32_t speed, std::int32_t engine) {
  if (speed == 0 || engine == 0 || speed == -1 || engine == -1) return false;
  const auto s = static_cast<std::uint32_t>(speed), e = static_cast<std::uint32_t>(engine);
  if (speedSum < ~s && engineSum < ~e) {
    speedSum += s;
    engineSum += e;
  }
  return true;
}

std::uint32_t RatioSample::Ratio() const {
  std::uint64_t ratio = std::uint64_t{engineSum} * kRatioOne / speedSum;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(ratio, kMaxWord));
}
