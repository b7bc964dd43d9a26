// The reconciliation of a connected machine (numbered 8 or more) with the host's optional items:
// each data item of an active entry of the configuration text, and each companion item of a map
// the configuration uses, is sent (mode 3) when the host says it has not been transmitted yet.
// It waits (liveSyncPending) while a command is not valid or the sensor-side table is unusable;
// every analysis then tries again.
#pragma once

class CVekCmdContext;

void SyncLiveMachine(CVekCmdContext& ctx);
