// When the analysis runs after a change notice: at once, unless an edit action is busy, in
// which case it is deferred (state bit 0x8) to the cancel export that ends the action.
#pragma once

class CVekCmdContext;

void AnalyseOrDefer(CVekCmdContext& ctx);
// Runs the deferred analysis, again as long as a notice defers one meanwhile (the cancel export
// of the edit actions, while the action is still marked busy).
void RunDeferredAnalyses(CVekCmdContext& ctx);
