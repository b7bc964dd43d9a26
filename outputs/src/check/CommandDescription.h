// The one- or two-line description of a command that its settings item shows: the name of its
// configuration (as its twin partner sees it, where that differs), its parameter with the unit,
// and its command mode.
#pragma once

#include <cstddef>

#include "platform/cstring.h"

class CVekCmdContext;

CStringA DescriptionText(const CVekCmdContext& ctx, std::size_t i);
// Writes the description into the command's settings item.
void DescribeCommand(CVekCmdContext& ctx, std::size_t i);
