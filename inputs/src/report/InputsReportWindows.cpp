/*
 * Defines three report windows that differ only in which name of a measurement supplies the row
 * labels: its variable, its conversion map or its average block. All the rest is left to the
 * shared item report.
 */
#include "report/InputsReportWindows.h"

#include "core/CVekSenContext.h"

namespace {

// The label of a measurement's item, read once when the window is made.
template <CStringA Measurement::*Item>
CVekItemReport::NameReader LabelOf(CVekSenContext* ctx) {
  // The reader keeps the context pointer, so the context must outlive it.
  return [ctx](int i) {
    // A negative row becomes a huge index and fails the bounds test, so it reads the label of an
    // empty name instead of reaching outside the list.
    auto index = static_cast<std::size_t>(i);
    const CStringA name = index < ctx->measurements.size() ? ctx->measurements[index].*Item : CStringA();
    return ReadUpperCasedLabel(*ctx, name, ReadItemLabel);
  };
}

constexpr auto kClearItems = CVekItemReport::OnGeneralMessage::ClearItems;

}  // namespace

CVekRepCnf::CVekRepCnf(CWnd* parent, CVekSenContext* ctx, const CString& caption, int count)
    : CVekItemReport(parent, ctx, caption, count, LabelOf<&Measurement::variableName>(ctx), kClearItems, IDD,
                     report::kList) {}

CVekRepCnv::CVekRepCnv(CWnd* parent, CVekSenContext* ctx, const CString& caption, int count)
    : CVekItemReport(parent, ctx, caption, count, LabelOf<&Measurement::mapName>(ctx), kClearItems, IDD,
                     report::kList) {}

CVekRepCnm::CVekRepCnm(CWnd* parent, CVekSenContext* ctx, const CString& caption, int count)
    : CVekItemReport(parent, ctx, caption, count, LabelOf<&Measurement::blockName>(ctx), kClearItems, IDD,
                     report::kList) {}
