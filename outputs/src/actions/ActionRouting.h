// Which command and which dialog the host object that a setting action targets stands for: the
// command's settings item, one of its maps, a phase map and its pilot, or one of the fixed maps
// of the electric motors, motorized throttles and valve lift loops.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/cstring.h"

class CVekCmdContext;

enum class EditDialog { Settings, Map, MotorMap, RevCounter };

// The selector bits that go with the command index in currentCommand.
constexpr std::int32_t kSecondMap = 0x10000;     // map dialog: the second map
constexpr std::int32_t kIntegralTerm = 0x10000;  // motor dialog: the integral term's map
constexpr int kFixedInputShift = 24;             // motor dialog: the fixed vertical input, bits 24..31
constexpr std::int32_t kCommandIndexMask = 0xFFFF;

struct EditRoute {
  std::int32_t command;
  EditDialog dialog;
  std::int32_t selector;  // bits added to the command index

  std::int32_t CurrentCommand() const { return command | selector; }
};

// The first rule that matches the target; none when no rule does.
std::optional<EditRoute> RouteSetAction(const CVekCmdContext& ctx, const CStringA& target);
