// The outputs' consistency pass: every command checked, the command configuration table
// published, the cross-command checks, the derived flags, the commands' descriptions and the
// host objects that follow them.
#pragma once

class CVekCmdContext;

// 1 when every command passed and the cross-command checks found nothing; 1 at once, doing
// nothing, while the analysis is suspended.
int AnalyseCommands(CVekCmdContext& ctx);
