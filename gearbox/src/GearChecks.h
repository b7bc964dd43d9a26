// The checks the paddle-shift, restricted paddle-shift and speed-ratio gear pages run on the
// edited gear list before the page is left or gears are recorded. Each answers -1 when the gears
// are consistent, else the refusal's code and the control a person must correct.
#pragma once

#include <cstdint>
#include <vector>

// The control of the gear page that gets the focus with a refusal.
enum class GearControl { None, LowLimit, Name, Ratio };

struct GearProblem {
  int code = -1;  // -1: no problem
  GearControl control = GearControl::None;
  // The gear whose tab must be shown (its limits are wrong), or -1 to stay on the current gear.
  std::int32_t gear = -1;

  bool Found() const { return code >= 0; }
};

// Codes of the paddle-shift check, as the paddle-shift error table numbers them.
namespace gear_code {
constexpr int kLowAboveHigh = 0;
constexpr int kOnePosition = 1;
constexpr int kSameName = 2;
constexpr int kTwoNeutrals = 3;
constexpr int kNeutralRatio = 4;
constexpr int kZeroRatio = 5;
constexpr int kNoNeutral = 6;
constexpr int kNamesNotSuccessive = 7;
}  // namespace gear_code

// Codes of the speed-ratio check (the speed-ratio error table's index + 1).
namespace ratio_code {
constexpr int kNoNeutral = 1;
constexpr int kTwoNeutrals = 2;
constexpr int kNeutralRatio = 3;
constexpr int kZeroRatio = 4;
constexpr int kOnePosition = 5;
constexpr int kSameName = 6;
constexpr int kNewPositionTime = 7;
constexpr int kLeaveGearTime = 8;
}  // namespace ratio_code

// Every gear's limits (the current gear first, then the others in order), at least two gears,
// distinct names, one neutral gear with ratio 0 and no other gear at ratio 0, names that follow
// each other from the first gear on.
GearProblem CheckPaddleGearList(const std::vector<std::uint16_t>& map, std::int32_t current);
// The restricted page may change only limits and ratios: every gear's limits, then the ratios.
GearProblem CheckRestrictedGearList(const std::vector<std::uint16_t>& map, std::int32_t current);
// The gear list of a speed-ratio gearbox: at least two gears, distinct names, one neutral gear at
// ratio 0 and, unless gears are about to be recorded, no other gear at ratio 0. Moves no focus.
int CheckRatioGearList(const std::vector<std::uint16_t>& map, bool recording);
