// The homogeneity check of the ECU inputs table: its format (or, on machines below 8, the merge
// of a received table into the last well-formed one), then the rules of every measurement. Each
// measurement's errors go to the measurements' report window, its channel use is described in
// its text variable, and the summary table (16 words per measurement, those that failed a rule
// or are not connected neutralised) is written for the other plug-ins. Then the table is marked
// correct or in error, the status value texts set, pending sends made, the raw values refreshed
// and the enable configuration applied.
#pragma once

#include "config/Measurement.h"

class CVekSenContext;

// False when the check could not run (the table is no configuration item, or its format is
// unknown); the table state tells the outcome.
bool CheckInputsConfiguration(CVekSenContext& ctx);

// The ECU inputs table of n measurements holds 16 x n + 2 words, pointer blocks that point at
// each record's words 0, 4, 6 and 8, and the measurements' identifiers in their records.
bool PassesFormatChecks(const CVekSenContext& ctx, const Words& table);
// Machines below 8: the records of a received table are copied into the reference copy by their
// measurement; a table that differs from it is replaced by it and written back.
void MergeInputsTable(CVekSenContext& ctx);
// The status value texts of the measurements' variables, by their kind and channel.
void SetStatusValueTexts(CVekSenContext& ctx);
