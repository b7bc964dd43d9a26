// The three user actions of the inputs on a machine: the inputs configuration (SET), the lines
// scale input of a measurement's conversion map (INV) and the vertical scale variable of its
// average configuration block (MOD). Each runs modally inside its begin export; after OK the
// written item goes to a connected machine numbered 8 or more and the host's end-of-transfer or
// transfer-error export ends the action, else it ends at once. The host's cancel export, sent
// after every action, closes what is still open, runs the checks that waited and clears the
// action's state.
#pragma once

#include <cstdint>

#include "config/Measurement.h"

class ActionRun;
class CVekSenContext;

// DEBxxxSEN, RSTxxxSEN.
void BeginSetAction(CVekSenContext& ctx, const char* name);
void BeginInvAction(CVekSenContext& ctx, const char* name);
void BeginModAction(CVekSenContext& ctx, const char* name);
void CancelSetAction(CVekSenContext& ctx, const char* name);
void CancelInvAction(CVekSenContext& ctx, const char* name);
void CancelModAction(CVekSenContext& ctx, const char* name);
// FEMSETSEN, ERRSETSEN, FEMINVSEN, ERRINVSEN: the transfer of the ECU inputs table, for the action
// of that running bit.
void EndTableTransfer(CVekSenContext& ctx, std::uint32_t runningBit, const char* name);
void ReportTableTransferError(CVekSenContext& ctx, std::uint32_t runningBit, const char* name);
// FEMMODSEN, ERRMODSEN: the transfer of the edited average configuration block.
void EndBlockTransfer(CVekSenContext& ctx, const char* name);
void ReportBlockTransferError(CVekSenContext& ctx, const char* name);

// The dialogs' OK. Each writes its item when it differs from the context's, while its action
// runs; a failed write ends the action. True when the item was written.
bool CommitSetTable(CVekSenContext& ctx, const Words& edited, ActionRun& run);
// The measurement's lines scale input (ECU record words 4, 5; -1 for none) in the ECU inputs table
// the context holds now, so that a table received while the dialog was open stays as received.
bool CommitInvTable(CVekSenContext& ctx, std::size_t measurement, std::int32_t scaleInput, ActionRun& run);
bool CommitModBlock(CVekSenContext& ctx, std::size_t measurement, const Words& block, ActionRun& run);

// Ends every open dialog of the actions as the host's cancel does (a close of the configuration
// empties what they read).
void CloseActionDialogs(CVekSenContext& ctx);
