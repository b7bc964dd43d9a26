// The command configuration text: a host text item of entries, each a run of condition keywords
// followed by the items it switches.
//
//   CN0 .. CN9, CNA .. CNL = value list   a condition (numbers, user values, item identifiers,
//                                         ORed); the first after a name or a bare list starts a
//                                         new entry
//   FNC / SUP / DAT = name                a function, supervision or data item, kept when the
//                                         host accepts it
//   DLG = name                            a dialog item, followed by its value as a bare list
//   any other word                        a bare value list, one value of the entry
//
// For example  CN0 = 0x4001 FNC = F_PRESSURE DLG = D_MODES 5  switches F_PRESSURE and value 5 of
// D_MODES with the engine-synchronous fuel pressure command of bank 1.
#pragma once

#include "config/CmdTextEntry.h"
#include "runtime/host_action.h"
#include "runtime/machine_context.h"

// Replaces the entries by those of a text read whole from the host (NUL included); the block is
// freed here. 0, and no entry, when the block has no data, is not terminated or does not parse.
int ParseCommandConfiguration(MachineContext& ctx, ActionBlock& block, CmdTextEntries& entries);
