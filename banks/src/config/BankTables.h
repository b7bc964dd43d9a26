// The tables and the variable the bank configuration table names: the sensor configuration
// table (which sensors are measured), the command configuration table (read, not used by the
// rules), the engine configuration table and the bank option word; and the host's notices of
// their changes, after which the rules apply again.
#pragma once

class CVekBnkContext;

// 1 unless the table cannot be read. The measured sensors are those of the table last read; an
// unusable table measures none.
int AnalyseSensorTable(CVekBnkContext& ctx);
// 1 unless the table cannot be read; an unusable table is accepted.
int AnalyseCommandTable(CVekBnkContext& ctx);
int ReadEngineTable(CVekBnkContext& ctx);
// The option word is the variable's low 16 bits.
int ReadOptionWord(CVekBnkContext& ctx);

// The change notices (SENSETBNK, CMDSETBNK, ENGSETBNK, FLOSETBNK). An option-word change during
// the edit waits for the host's cancel of the edit.
void OnSensorTableChanged(CVekBnkContext& ctx, const char* name);
void OnCommandTableChanged(CVekBnkContext& ctx, const char* name);
void OnEngineTableChanged(CVekBnkContext& ctx, const char* name);
void OnOptionWordChanged(CVekBnkContext& ctx, const char* name);
