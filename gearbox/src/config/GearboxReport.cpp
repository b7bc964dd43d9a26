/*
 * Manages the single report window a context owns through ctx.report. While that pointer is empty,
 * publishing and showing do nothing, and only the unreadable case creates a window itself.
 */
#include "config/GearboxReport.h"

#include "config/gearbox_strings.h"
#include "core/CVekGeaContext.h"
#include "platform/wnd.h"
#include "runtime/CVekReport.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

void CreateReport(CVekGeaContext& ctx) {
  CString title = LoadResString(strings::kReportTitle) + L" " + GetMachineTitle(ctx);
  ctx.report = std::make_unique<CVekReport>(AfxGetMainWnd(), &ctx, title);
  ctx.report->Create(CVekReport::IDD);
}

void DestroyReport(CVekGeaContext& ctx) {
  if (!ctx.report) return;
  // The window goes first, while the object behind it still exists.
  ctx.report->DestroyWindow();
  ctx.report.reset();
}

void PublishReport(CVekGeaContext& ctx, const CString& text) {
  if (ctx.report) ctx.report->SetText(text);
}

void ShowReport(CVekGeaContext& ctx) {
  if (ctx.report) ctx.report->ShowIfNotEmpty();
}

void ShowUnreadableReport(CVekGeaContext& ctx) {
  // A report that already exists keeps its own text; the general error is for a new one.
  if (ctx.report) {
    ctx.report->ShowIfNotEmpty();
    return;
  }
  CreateReport(ctx);
  PublishReport(ctx, LoadResString(strings::kMajorError));
}
