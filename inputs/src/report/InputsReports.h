// The context's three report windows: made when a configuration opens, given the checks'
// messages, shown again by the save query, destroyed when the configuration closes or reopens.
#pragma once

#include <cstddef>

#include "platform/cstring.h"

class CVekSenContext;

void CreateInputsReports(CVekSenContext& ctx);
void DestroyInputsReports(CVekSenContext& ctx);
// Each window shown when it holds a message, hidden otherwise.
void UpdateInputsReports(CVekSenContext& ctx);
// The save query of a configuration that could not be opened or closed unusable: the
// measurements' window says the configuration cannot be used.
void ShowUnusableReport(CVekSenContext& ctx);

// The measurement's message; index -1 sets the general message and clears every measurement's.
void SetMeasurementMessage(CVekSenContext& ctx, int index, const CString& text);
// A map's message; the empty text clears it.
void SetConversionMessage(CVekSenContext& ctx, std::size_t index, const CString& text);
void SetAverageMessage(CVekSenContext& ctx, std::size_t index, const CString& text);
