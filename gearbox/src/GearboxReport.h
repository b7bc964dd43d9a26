// The error configuration report of a machine context: the lines of its last check, kept in the
// context and shown in the report window.
#pragma once

#include "platform/cstring.h"

class CVekGeaContext;

// The report text of the check: kept, and shown when it holds text.
void PublishReport(CVekGeaContext& ctx, const CString& text);
// The save query shows the report again when it holds text.
void ShowReport(CVekGeaContext& ctx);
// The save query of a configuration that could not be read: the report says so.
void ShowUnreadableReport(CVekGeaContext& ctx);
