/*
 * Sets up the shared item report with one item per command, titled through a callback that keeps
 * the context pointer.
 */
#include "report/CVekReport.h"

#include "core/CVekCmdContext.h"

namespace kestun {

CVekReport::CVekReport(CWnd* parent, CVekCmdContext* ctx, const CString& caption, std::size_t commands)
    : CVekItemReport(
          parent, ctx, caption, static_cast<int>(commands),
          [ctx](int i) { return ReadUpperCasedLabel(*ctx, ctx->GetCommandVariableName(i), ReadItemTitle); },
          OnGeneralMessage::KeepItems, IDD, kList) {}

}  // namespace kestun
