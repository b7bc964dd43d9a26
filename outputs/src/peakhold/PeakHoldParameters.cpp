/*
 * Packs the limits and a record's three words into the dialog's array; a limit of 70000 becomes
 * 65535 rather than wrapping to 4464.
 */
#include "peakhold/PeakHoldParameters.h"

#include "core/CVekCmdContext.h"

namespace {
std::uint16_t Word(std::uint32_t value) { return Saturated(value, 0xFFFF); }
}  // namespace

PeakHoldParameters MakePeakHoldParameters(const PeakHoldLimitSet& limits, std::uint16_t duration,
                                          std::uint16_t peakCurrent, std::uint16_t holdCurrent) {
  // The array is filled by position, so this order must match PeakHoldValue.
  return {Word(limits.maxPeakDuration), Word(limits.minPeakDuration), Word(limits.maxPeakCurrent),
          Word(limits.maxHoldCurrent),  Word(limits.minCurrent),      Word(limits.currentStep),
          duration,                     peakCurrent,                  holdCurrent};
}
