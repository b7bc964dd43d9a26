// The error configuration report of a machine context: the lines of its last check, shown in
// its report window, one row per line.
#pragma once

#include "platform/cstring.h"

class CVekGeaContext;

// The window, hidden until a check gives it text; titled with the machine.
void CreateReport(CVekGeaContext& ctx);
void DestroyReport(CVekGeaContext& ctx);
// The report text of the check: shown when it holds text, hidden when empty.
void PublishReport(CVekGeaContext& ctx, const CString& text);
// The save query shows the report again when it holds text.
void ShowReport(CVekGeaContext& ctx);
// The save query of a configuration that could not be read: the report says so.
void ShowUnreadableReport(CVekGeaContext& ctx);
