// The scale-input edit of the limit-overshoot maps. The begin export names the map after a first
// character; the edit runs modally inside it. OK writes the option word with the map's bit as
// chosen and, when an edit since the run wrote it and the machine is connected, sends it; the
// host then reports the transfer (FEMSETBNK, ERRSETBNK). Every begun edit ends once under its
// own name; the host's cancel (RSTECHBNK), sent after every end, closes a dialog still open,
// applies the rules an option-word notice left waiting and clears the edit's state.
#pragma once

#include <cstdint>

class ActionRun;
class CVekBnkContext;

void BeginEdit(CVekBnkContext& ctx, const char* action);
void CancelEdit(CVekBnkContext& ctx, const char* action);
void TransferDone(CVekBnkContext& ctx, const char* item);
void TransferError(CVekBnkContext& ctx, const char* item);

// The dialog's OK: the option word as last read with the map's bit taken from bits, written when
// it changes; a failed write ends the edit.
void WriteOptionWord(CVekBnkContext& ctx, std::uint16_t bit, std::uint16_t bits, ActionRun& run);
