// The gearbox descriptor: a host table of 35 32-bit words naming, by identifier, every host
// variable of the gearbox, with three limits.
#pragma once

#include <cstddef>

class CVekGeaContext;

namespace descriptor {
constexpr std::size_t kWords = 35;
constexpr std::size_t kEnableList = 1;    // optional
constexpr std::size_t kGearboxMap = 2;
constexpr std::size_t kInputsMap = 3;
constexpr std::size_t kCommandsMap = 4;
constexpr std::size_t kFirstRole = 5;     // 5..11, the role inputs in role order
constexpr std::size_t kValveTest = 12;
constexpr std::size_t kEngineSpeed = 13;
constexpr std::size_t kFirstSpeed = 14;   // 14..18
constexpr std::size_t kFirstLiveValue = 19;  // 19..24
constexpr std::size_t kFirstScaleMap = 25;   // 25..30
constexpr std::size_t kDownshiftSpeedMap = 31;
constexpr std::size_t kMaxGears = 32;
constexpr std::size_t kOptionBits = 33;
constexpr std::size_t kPaddleOptionMask = 34;
}  // namespace descriptor

// Reads and validates the descriptor named by the run export: the context's identifiers, names
// and limits, the three maps and the enable list. 0 at the first failure.
int ReadDescriptor(CVekGeaContext& ctx, const char* name);
