// The nine values the peak-and-hold dialog works on: the six limits of the command table header
// and the three peak-and-hold words of a command's record. Durations in microseconds, currents
// in milliamperes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct PeakHoldLimitSet;

enum PeakHoldValue : std::size_t {
  kMaxPeakDuration,
  kMinPeakDuration,
  kMaxPeakCurrent,
  kMaxHoldCurrent,
  kMinCurrent,
  kCurrentStep,
  kPeakDuration,  // record word 17
  kPeakCurrent,   // record word 18: bits 0..14 the current, bit 15 the peak type
  kHoldCurrent,   // record word 19
  kPeakHoldValueCount
};
using PeakHoldParameters = std::array<std::uint16_t, kPeakHoldValueCount>;

// Bit 15 of the peak current word: switch to hold as soon as the peak current is reached.
constexpr std::uint32_t kSwitchAtPeakCurrent = 0x8000;
// The current of a peak current word.
constexpr std::uint32_t kCurrentBits = 0x7FFF;

// The limits as 16-bit values, a limit above 0xFFFF taken as 0xFFFF, and the record's words.
PeakHoldParameters MakePeakHoldParameters(const PeakHoldLimitSet& limits, std::uint16_t duration,
                                          std::uint16_t peakCurrent, std::uint16_t holdCurrent);

// The value brought into [minimum, maximum]; a minimum above the maximum wins.
constexpr std::uint32_t BringInto(std::uint32_t value, std::uint32_t minimum, std::uint32_t maximum) {
  return value > maximum ? (maximum < minimum ? minimum : maximum) : (value < minimum ? minimum : value);
}
// The value rounded down to a multiple of the step; a step of 0 asks for no multiple.
constexpr std::uint32_t RoundDownToStep(std::uint32_t value, std::uint32_t step) {
  return step == 0 ? value : value / step * step;
}
// The value, or the largest when it is above: a limit as the words of a record hold it.
constexpr std::uint16_t Saturated(std::uint32_t value, std::uint32_t largest) {
  return static_cast<std::uint16_t>(value < largest ? value : largest);
}
// A current brought into its bounds and held within the 15 bits of a current word.
constexpr std::uint32_t BringCurrentInto(std::uint32_t current, std::uint32_t minimum, std::uint32_t maximum) {
  const std::uint32_t bounded = BringInto(current, minimum, maximum);
  return bounded > kCurrentBits ? kCurrentBits : bounded;
}
