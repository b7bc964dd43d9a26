// The host variables a map-scale dialog offers as a map's scale input, and the identifier of the
// one chosen.
#pragma once

#include <cstdint>

#include "runtime/host_access.h"
#include "runtime/machine_context.h"

// A variable (not a table or map) the host lets a configuration use: flags 12 and 10 set. The
// requests report their failures.
bool IsUsableVariable(MachineContext& ctx, const char* name);
// The lists whose variables only a user of full access (accessOk) may choose: listSxc, listSyc,
// listPil and listPid.
std::uint32_t RestrictedLists(const MachineContext& ctx);
// Fills candidates, in the host's order, with the variables (not tables or maps) that are
// configuration-usable and whose list mask has a bit of keep; without accessOk, those whose mask
// also has a bit of protectedLists are left out.
void CollectScaleCandidates(MachineContext& ctx, NameArray& candidates, std::uint32_t keep,
                            std::uint32_t protectedLists);
// The usual lists: those of listSel, the restricted lists protected.
void CollectScaleCandidates(MachineContext& ctx, NameArray& candidates);
// The identifier of the named item, -1 when the host does not know it.
std::int32_t FindVariableIndex(MachineContext& ctx, const char* name);
