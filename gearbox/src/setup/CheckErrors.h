// The refusals of the paddle-shift and speed-ratio set-up pages: one message box (error icon)
// with the text of the error table, as every page of the set-up dialogs shows its refusals.
#pragma once

// Codes 0..13 of the paddle-shift error table (CheckCodes.h); any other code is the wait
// time's refusal.
void ShowGpdCheckError(int code);
// Indexes 0..8 of the speed-ratio error table; any other index means no speed source is chosen.
void ShowGstCheckError(int index);
