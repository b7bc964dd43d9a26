// The notices of the command table's header items: the sensor-side table and the banks-side
// value, on which the configuration text's conditions depend, switch the text's items again (and
// reconcile a live machine); the engine-side value, which the checks read, starts the analysis.
// Each acts only on the item it watches, when the host says the notice is to be acted on.
#pragma once

class CVekCmdContext;

// Read the item of header word 3, 4 or 5 again; 1 when the read succeeded.
int RereadSensorHeader(CVekCmdContext& ctx);
int RereadBanksHeader(CVekCmdContext& ctx);
int RereadEngineHeader(CVekCmdContext& ctx);

// SENSETCMD, BNKSETCMD and ENGSETCMD.
void OnSensorHeaderChanged(CVekCmdContext& ctx, const char* name);
void OnBanksHeaderChanged(CVekCmdContext& ctx, const char* name);
void OnEngineHeaderChanged(CVekCmdContext& ctx, const char* name);
