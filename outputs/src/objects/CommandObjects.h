// The host objects that follow a command's configuration after each analysis. Of them this
// keeps the phase-map pilots: a valid command whose configuration pilots a phase map (and which
// has a second map) becomes that side's pilot; a pilot that no longer is one is let go.
#pragma once

#include <cstddef>

class CVekCmdContext;

void ResolveCommandObjects(CVekCmdContext& ctx, std::size_t i);
