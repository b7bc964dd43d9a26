/*
 * Sorts the measurement indices in one pass, so each lands in exactly one of the two lists, in
 * ascending order.
 */
#include "configuration/InputRows.h"

InputRows SplitInputs(const std::vector<Measurement>& measurements) {
  InputRows rows;
  for (std::size_t i = 0; i < measurements.size(); ++i) {
    const Measurement& m = measurements[i];
    const bool speed = (m.allowedTypes & channel::kSpeed) && !(m.roles & role::kNoStatusTextsA);
    (speed ? rows.speedRows : rows.measurementRows).push_back(static_cast<int>(i));
  }
  return rows;
}
