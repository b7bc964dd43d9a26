/*
 * Stores the latest report text in the machine context, replacing the one before it.
 */
#include "GearboxReport.h"

#include "CVekGeaContext.h"
#include "runtime/strings.h"

void PublishReport(CVekGeaContext& ctx, const CString& text) { ctx.reportText = text; }

void ShowReport(CVekGeaContext&) {}

void ShowUnreadableReport(CVekGeaContext& ctx) { PublishReport(ctx, LoadResString(strings::kMajorError)); }
