// The checks the paddle-shift, restricted paddle-shift and speed-ratio gear pages run on the
// edited gear list before the page is left or gears are recorded. Each answers -1 when the gears
// are consistent, else the refusal's code and the control a person must correct.
#pragma once

#include <cstdint>
#include <vector>

#include "setup/CheckCodes.h"

// The control of the gear page that gets the focus with a refusal.
enum class GearControl { None, LowLimit, Name, Ratio };

struct GearProblem {
  int code = -1;  // -1: no problem
  GearControl control = GearControl::None;
  // The gear whose tab must be shown (its limits are wrong), or -1 to stay on the current gear.
  std::int32_t gear = -1;

  bool Found() const { return code >= 0; }
};


// Every gear's limits (the current gear first, then the others in order), at least two gears,
// distinct names, one neutral gear with ratio 0 and no other gear at ratio 0, names that follow
// each other from the first gear on.
GearProblem CheckPaddleGearList(const std::vector<std::uint16_t>& map, std::int32_t current);
// The restricted page may change only limits and ratios: every gear's limits, then the ratios.
GearProblem CheckRestrictedGearList(const std::vector<std::uint16_t>& map, std::int32_t current);
// The gear list of a speed-ratio gearbox: at least two gears, distinct names, one neutral gear at
// ratio 0 and, unless gears are about to be recorded, no other gear at ratio 0. Moves no focus.
int CheckRatioGearList(const std::vector<std::uint16_t>& map, bool recording);
