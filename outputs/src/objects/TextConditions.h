// What the activity rule of the configuration text is evaluated on, as the context holds it: the
// commands' configuration codes and the sensor-side header table.
#pragma once

#include "objects/TextActivity.h"

class CVekCmdContext;

// Every command has a status and none is negative (-1 unknown record form, -2 not checked).
bool EveryCommandChecked(const CVekCmdContext& ctx);
// Every command has the status 1.
bool EveryCommandValid(const CVekCmdContext& ctx);
// The configuration codes (record word 6) of the commands whose record holds one.
CommandCodes CommandCodesOf(const CVekCmdContext& ctx);

// The sensor-side header table is a configuration table the host has (its access word, read
// with a report on failure, says so) and its words hold whole entries.
bool IsSensorTableUsable(CVekCmdContext& ctx);
