/*
 * Keeps the context's three report windows, each held by an owning pointer that is empty while no
 * window exists. Creation gives each window one item per measurement, and the checks then fill the
 * items by index. The update lets each existing window decide whether to appear. The update, the
 * setters and the destruction all pass over an empty pointer, so they may be called in any state.
 */
#include "report/InputsReports.h"

#include "core/CVekSenContext.h"
#include "inputs_strings.h"
#include "platform/wnd.h"
#include "report/InputsReportWindows.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

namespace {

template <class Window>
std::unique_ptr<Window> Make(CVekSenContext& ctx, std::uint32_t title, int count) {
  auto window =
      std::make_unique<Window>(AfxGetMainWnd(), &ctx, LoadResString(title) + L" " + GetMachineTitle(ctx), count);
  window->Create(Window::IDD);
  return window;
}

template <class Window>
void Destroy(std::unique_ptr<Window>& window) {
  if (!window) return;
  // The window goes while its C++ object is still complete, so that the object's own handlers
  // still receive the closing messages.
  window->DestroyWindow();
  window.reset();
}

int Count(const CVekSenContext& ctx) { return static_cast<int>(ctx.Count()); }

}  // namespace

void CreateInputsReports(CVekSenContext& ctx) {
  ctx.measurementReport = Make<CVekRepCnf>(ctx, strings::kMeasurementReportTitle, Count(ctx));
  ctx.conversionReport = Make<CVekRepCnv>(ctx, strings::kConversionReportTitle, Count(ctx));
  ctx.averageReport = Make<CVekRepCnm>(ctx, strings::kAverageReportTitle, Count(ctx));
}

void DestroyInputsReports(CVekSenContext& ctx) {
  Destroy(ctx.measurementReport);
  Destroy(ctx.conversionReport);
  Destroy(ctx.averageReport);
}

void UpdateInputsReports(CVekSenContext& ctx) {
  if (ctx.conversionReport) ctx.conversionReport->UpdateVisibility();
  if (ctx.averageReport) ctx.averageReport->UpdateVisibility();
  if (ctx.measurementReport) ctx.measurementReport->UpdateVisibility();
}

void ShowUnusableReport(CVekSenContext& ctx) {
  // A window that exists keeps its messages and is only brought up to date, so repeated queries do
  // not stack new windows.
  if (ctx.measurementReport) {
    ctx.measurementReport->UpdateVisibility();
    return;
  }
  // A count of 0 makes no measurement items; the text goes in as the general message at index -1.
  ctx.measurementReport = Make<CVekRepCnf>(ctx, strings::kMeasurementReportTitle, 0);
  ctx.measurementReport->SetMessage(-1, LoadResString(strings::kMajorError));
}

void SetMeasurementMessage(CVekSenContext& ctx, int index, const CString& text) {
  if (ctx.measurementReport) ctx.measurementReport->SetMessage(index, text);
}

void SetConversionMessage(CVekSenContext& ctx, std::size_t index, const CString& text) {
  if (ctx.conversionReport) ctx.conversionReport->SetMapMessage(static_cast<int>(index), text);
}

void SetAverageMessage(CVekSenContext& ctx, std::size_t index, const CString& text) {
  if (ctx.averageReport) ctx.averageReport->SetMapMessage(static_cast<int>(index), text);
}
