// The two user actions on a machine's gearbox. The setting action opens the set-up dialog that
// fits the gearbox and the user's rights, on a copy of the gearbox map; the scale-input action
// opens the scale-input dialog of the intervention map it names. Each runs modally inside its
// begin export; after OK a written map is sent to the machine, and the host's end-of-transfer or
// transfer-error export ends the action, else it ends at once. The host's cancel export, sent
// after every action, closes what is still open, runs the check that waited and clears the
// action's state.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/cstring.h"

class ActionRun;
class CVekGeaContext;
class CVekGeaSetupDialog;

// The setting action (DEBSETGEA, RSTSETGEA).
void BeginSetAction(CVekGeaContext& ctx, const char* name);
void EndSetAction(CVekGeaContext& ctx, const char* name);
// The scale-input action (DEBECHGEA, RSTECHGEA).
void BeginEchAction(CVekGeaContext& ctx, const char* name);
void EndEchAction(CVekGeaContext& ctx, const char* name);
// The end and the error of the transfer of the gearbox map, for the action of that state bit
// (FEMSETGEA, ERRSETGEA; FEMECHGEA, ERRECHGEA).
void TransferDoneSet(CVekGeaContext& ctx, std::uint32_t actionBit, const char* name);
void TransferErrorSet(CVekGeaContext& ctx, std::uint32_t actionBit, const char* name);

// The scale-input dialog's OK: the edited map written when it differs from the received one; a
// failed write ends the action.
void ApplyMapChange(CVekGeaContext& ctx, const std::vector<std::uint16_t>& edited, ActionRun& run);

// The set-up dialogs open now, the one of each kind whose DoModal runs innermost.
std::vector<CVekGeaSetupDialog*> OpenSetupDialogs(const CVekGeaContext& ctx);
