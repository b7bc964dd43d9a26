// What the plug-in sends to the machine when it connects or when the option word changes: the
// data items of the satisfied entries of the first enable text that the machine has not yet
// received.
#pragma once

class CVekSenContext;

// Every satisfied entry; clears both pending flags.
void SendConnectedData(CVekSenContext& ctx);
// The satisfied entries that depend on the option word; clears the option send pending flag.
void SendOptionData(CVekSenContext& ctx);
// The machine disconnected: the mirror table is sent when its two connection flags allow it.
void SendDisconnectData(CVekSenContext& ctx);
