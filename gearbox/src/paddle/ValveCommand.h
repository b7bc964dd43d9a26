// The valve commands of the paddle-shift recorder, written to the machine through the valve test
// variable of the descriptor.
#pragma once

#include <cstdint>

class CVekGeaContext;

namespace valve {
constexpr std::int32_t kOff = 0;             // the machine leaves the valve test
constexpr std::int32_t kReleased = 0x8000;   // valve test, both valves released
constexpr std::int32_t kDown = 0x8001;       // valve test, Down valve driven
constexpr std::int32_t kUp = 0x8002;         // valve test, Up valve driven
// The machine's answer in the same variable.
constexpr std::int32_t kMayDrive = 0x4000;
constexpr std::int32_t kAnswered = 0x2000;
}  // namespace valve

// Writes the command to the valve test variable and sends it to the machine. A write that fails
// (reported) sends nothing, so the machine never gets the variable's previous command again.
int WriteValveCommand(CVekGeaContext& ctx, std::int32_t command);
