/*
 * Runs the command analysis at once or leaves a state bit for a later call to work off.
 */
#include "notices/Analysis.h"

#include "check/CommandAnalysis.h"
#include "core/CVekCmdContext.h"

void AnalyseOrDefer(CVekCmdContext& ctx) {
  if (ctx.busy) ctx.state |= CVekCmdContext::kAnalysisDeferred;
  else AnalyseCommands(ctx);
}

void RunDeferredAnalyses(CVekCmdContext& ctx) {
  while ((ctx.state & CVekCmdContext::kAnalysisDeferred) && ctx.Configured()) {
    // Cleared first, so a deferral made during the analysis survives and causes another pass.
    ctx.state &= ~CVekCmdContext::kAnalysisDeferred;
    AnalyseCommands(ctx);
  }
}
