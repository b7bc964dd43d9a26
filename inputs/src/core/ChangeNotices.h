// The change notices of the inputs: the host tells the plug-in that a watched item changed; each
// body rereads what changed and runs the check that depends on it. A notice that echoes one of
// the plug-in's own writes is swallowed once; a check that would run under an open dialog waits
// for the action's cancel. Every notice acts only on a configured context.
#pragma once

class CVekSenContext;

void OnInputsTableChanged(CVekSenContext& ctx, const char* name);  // TABSETSEN
void OnMirrorTableChanged(CVekSenContext& ctx, const char* name);  // VERSETSEN
void OnConversionMapChanged(CVekSenContext& ctx, const char* name);  // MAPSETSEN
void OnMapEditChanged(CVekSenContext& ctx, const char* name);  // MAPEDISEN
void OnAverageBlockChanged(CVekSenContext& ctx, const char* name);  // MODSETSEN
void OnMeasurementStateChanged(CVekSenContext& ctx, const char* name);  // STASETSEN
void OnTitleChanged(CVekSenContext& ctx, const char* name);  // TITSETSEN
void OnReferenceChanged(CVekSenContext& ctx, const char* name);  // REFSETSEN
void OnOptionWordChanged(CVekSenContext& ctx, const char* name);  // BNKSETSEN
void OnConnected(CVekSenContext& ctx);  // CONSETSEN
void OnDisconnected(CVekSenContext& ctx);  // DECSETSEN
