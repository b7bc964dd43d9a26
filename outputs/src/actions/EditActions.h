// The edit actions on the auxiliary outputs. A setting action (DEBSETCMD) opens the dialog of
// the host object it targets: a command's settings, one of its maps, or a PID map of a motor; a
// rev-counter action (CTOSETCMD) opens the rev-counter dialog of the command it names; the
// normalisation (NORSETCMD) limits the data of a command's first map. Each runs inside its begin
// export. On OK the edited records that changed are written and, on a live machine, sent; the
// action then waits for the host's report of each transfer (FEMSETCMD, ERRSETCMD), else it ends
// at once. Every begun action ends once, under its own name. The host's cancel (RSTSETCMD), sent
// after every action, closes what is still open, runs the analysis that waited and clears the
// action's state.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

class CVekCmdContext;
class EditAction;

void BeginSetAction(CVekCmdContext& ctx, const char* action);
void BeginRevCounterAction(CVekCmdContext& ctx, const char* action);
void BeginNormaliseAction(CVekCmdContext& ctx, const char* action);
void EndSetAction(CVekCmdContext& ctx, const char* name);
void TransferDoneSet(CVekCmdContext& ctx, const char* name);
void TransferErrorSet(CVekCmdContext& ctx, const char* name);

// A dialog's OK: the edited records, one per set flag of the mask in command order, written
// where they differ from the commands' records. Nothing is written unless the action's edit
// still runs on the configuration it began on. False when nothing was written: a failed write,
// reported, has ended the action.
bool WriteEditedRecords(CVekCmdContext& ctx, EditAction& run, const std::vector<std::vector<std::uint16_t>>& records,
                        const std::vector<bool>& mask);

// Per command a flag: set for the commands given.
std::vector<bool> CommandMask(std::size_t commands, std::initializer_list<std::size_t> set);
// The flag of the command whose configuration variable that is; no flag set when none.
std::vector<bool> CommandBitOfVariable(const CVekCmdContext& ctx, const char* name);
