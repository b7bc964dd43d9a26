// The host objects that follow a command's configuration after each analysis:
//   - the supervision item of a synchronous-injection command, off in 8-injection-output
//     operation while the command is inactive as it must be;
//   - the command's maps and their companion items, enabled when the configuration uses them,
//     with the scale inputs of the record (all disabled for a command that is not valid);
//   - the set-point map and the PID maps of the electric motors, motorized throttles and valve
//     lift loops, and the phase-map pilots: a valid command whose configuration pilots a phase
//     map (and which has a second map) becomes that side's pilot; a pilot that no longer is one
//     is let go.
// Without the access level a valid command's objects are left as they are.
#pragma once

#include <cstddef>

class CVekCmdContext;

void ResolveCommandObjects(CVekCmdContext& ctx, std::size_t i);
