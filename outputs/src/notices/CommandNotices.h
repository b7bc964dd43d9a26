// The notices about the commands: a command's configuration variable changed (VALSETCMD), a mass
// edit begins (IMASETCMD) and ends (EMASETCMD), the engine table changed (MOTSETCMD).
//
// While a mass edit runs the analysis is suspended: the notices only reread their records. At its
// end every record changed meanwhile whose mode the output cannot take gets back its mode and
// peak-and-hold words from its last check and is written back (its notice then is an echo,
// state bit 0x100), and the configuration is analysed once.
#pragma once

class CVekCmdContext;

void OnCommandVariableChanged(CVekCmdContext& ctx, const char* name);
void SuspendAnalysis(CVekCmdContext& ctx);
void ResumeAnalysis(CVekCmdContext& ctx);
void OnEngineTableChanged(CVekCmdContext& ctx);
