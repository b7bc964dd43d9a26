// The items of the command configuration text switched by its entries' conditions: function,
// supervision and data items on or off, and each dialog item's value added or removed. Nothing
// is touched while a command's record is of unknown form or not checked yet.
#pragma once

class CVekCmdContext;

void ApplyCommandConfiguration(CVekCmdContext& ctx);
