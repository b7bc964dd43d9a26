// The refusals of the paddle-shift and speed-ratio set-up pages: one message box (error icon)
// with the machine title and the text of the error table.
#pragma once

class CVekGeaContext;

// Codes 0..13 of the paddle-shift error table; any other code is the wait time's refusal.
void ShowGpdCheckError(CVekGeaContext& ctx, int code);
// Indexes 0..8 of the speed-ratio error table; any other index means no speed source is chosen.
void ShowGstCheckError(CVekGeaContext& ctx, int index);
