#include "core/CKestunApp.h"

#include "common_dialogs.h"
#include "common_strings.h"
#include "edit_dialogs.h"
#include "edit_strings.h"
#include "live/LiveTexts.h"
#include "maps/PhaseMaps.h"
#include "notices/CommandNotices.h"
#include "notices/HeaderNotices.h"
#include "objects/LiveMachineSync.h"
#include "outputs_dialogs.h"
#include "platform/module_entry.h"
#include "runtime/export_frame.h"
#include "runtime/plugin_version.h"
#include "string_table.h"

CKestunApp theApp;

namespace {
const platform::VersionResource kVersion = PluginVersion(1, 4, kEnglishUs);
const platform::ModuleResources kResources{
    {&common::kStrings, &common::kResetStrings, &kestun::kStrings, &kestun::kCatalogueStrings, &kestun::kEditStrings,
     &kestun::kCatalogueNotes},
    {&common::kDialogs, &kestun::kDialogs, &kestun::kEditDialogs},
    &kVersion};
// After theApp in this file: InitInstance once the library is loaded, ExitInstance before it unloads.
platform::ApplicationEntry entry(theApp, kResources);

// The export of one context operation taking the name.
template <void (CVekCmdContext::*Operation)(const char*)>
void ContextCall(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekCmdContext& ctx) { (ctx.*Operation)(name); });
}

// The export of a notice about the named item.
template <void (*Notice)(CVekCmdContext&, const char*)>
void ItemNotice(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekCmdContext& ctx) { Notice(ctx, name); });
}

// The export of a notice that does not examine its name.
template <void (*Notice)(CVekCmdContext&)>
void ContextNotice(std::int32_t machine) {
  ContextExport(theApp, machine, [](CVekCmdContext& ctx) { Notice(ctx); });
}

// A connected machine gets what the configuration switches on.
void OnConnected(CVekCmdContext& ctx) {
  if (ctx.Configured() && ctx.machine >= CVekCmdContext::kFirstLiveMachine) SyncLiveMachine(ctx);
}

// A machine that is gone receives nothing: a reconciliation that was waiting is left to the next
// connection, which reconciles anyway.
void OnDisconnected(CVekCmdContext& ctx) {
  if (ctx.Configured()) ctx.liveSyncPending = 0;
}

template <void (*Notice)(CVekCmdContext&, const PhaseMapSide&, const char*)>
void PhaseMapNotice(std::int32_t machine, const char* name, const PhaseMapSide& side) {
  ContextExport(theApp, machine, [name, &side](CVekCmdContext& ctx) { Notice(ctx, side, name); });
}

// A live text: the formatter's text, newly allocated for the host; blanks without a context.
template <class Formatter>
char* LiveText(std::int32_t machine, Formatter format) {
  return TextExport(theApp, machine, [&format](CVekCmdContext& ctx) { return NewHostText(format(ctx)); });
}

// The flag of a control loop: a camshaft's delaying command (camDelay: intake bank 1, intake
// bank 2, exhaust bank 1, exhaust bank 2) or a negative asynchronous output.
using LoopFlag = bool (*)(const CVekCmdContext&);
template <std::size_t Camshaft>
bool CamDelay(const CVekCmdContext& ctx) { return ctx.camDelay[Camshaft] != 0; }
bool NegAsync1(const CVekCmdContext& ctx) { return ctx.negAsync1 != 0; }
bool NegAsync2(const CVekCmdContext& ctx) { return ctx.negAsync2 != 0; }

char* RcoText(std::int32_t machine, LoopFlag flag, std::int32_t raw, std::int32_t sign) {
  return LiveText(machine, [=](CVekCmdContext& ctx) { return FormatRcoValue(flag(ctx), raw, sign); });
}
char* PidText(std::int32_t machine, LoopFlag flag, std::int32_t raw) {
  return LiveText(machine, [=](CVekCmdContext& ctx) { return FormatPidValue(flag(ctx), raw); });
}
// A camshaft command: the intake pair (camDelay 0, 1) or the exhaust pair (2, 3).
char* CamshaftText(std::int32_t machine, std::size_t first, std::int32_t raw, std::int32_t sign) {
  return LiveText(machine, [=](CVekCmdContext& ctx) {
    return FormatCamshaftValue(ctx.camDelay[first] || ctx.camDelay[first + 1], raw, sign);
  });
}

}  // namespace

VEK_EXPORT void KESTUN100(ActionBlock* io) { VersionExport(io, "KESTUN"); }

VEK_EXPORT void RUNSETCMD(std::int32_t machine, const char* name) {
  RunExport(theApp, machine, name, [](CVekCmdContext& ctx, const char* runName) { ctx.RunConfiguration(runName); });
}
VEK_EXPORT void CLSSETCMD(std::int32_t machine, const char* name) {
  ContextCall<&CVekCmdContext::CloseConfiguration>(machine, name);
}
VEK_EXPORT void SAVSETCMD(std::int32_t machine, const char* name) { ContextCall<&CVekCmdContext::SaveQuery>(machine, name); }

// The phase maps and their pilots' second maps.
VEK_EXPORT void VALMPCCMD(std::int32_t machine, const char* name) {
  PhaseMapNotice<OnPhaseMapChanged>(machine, name, MpcSide());
}
VEK_EXPORT void VALMPDCMD(std::int32_t machine, const char* name) {
  PhaseMapNotice<OnPhaseMapChanged>(machine, name, MpdSide());
}
VEK_EXPORT void STAMPCCMD(std::int32_t machine, const char* name) {
  PhaseMapNotice<OnPhaseMapStateChanged>(machine, name, MpcSide());
}
VEK_EXPORT void STAMPDCMD(std::int32_t machine, const char* name) {
  PhaseMapNotice<OnPhaseMapStateChanged>(machine, name, MpdSide());
}

// The changes of a command's variable, of the header items and of the engine table; a mass edit.
VEK_EXPORT void VALSETCMD(std::int32_t machine, const char* name) { ItemNotice<OnCommandVariableChanged>(machine, name); }
VEK_EXPORT void SENSETCMD(std::int32_t machine, const char* name) { ItemNotice<OnSensorHeaderChanged>(machine, name); }
VEK_EXPORT void BNKSETCMD(std::int32_t machine, const char* name) { ItemNotice<OnBanksHeaderChanged>(machine, name); }
VEK_EXPORT void ENGSETCMD(std::int32_t machine, const char* name) { ItemNotice<OnEngineHeaderChanged>(machine, name); }
VEK_EXPORT void MOTSETCMD(std::int32_t machine, const char*) { ContextNotice<OnEngineTableChanged>(machine); }
VEK_EXPORT void IMASETCMD(std::int32_t machine, const char*) { ContextNotice<SuspendAnalysis>(machine); }
VEK_EXPORT void EMASETCMD(std::int32_t machine, const char*) { ContextNotice<ResumeAnalysis>(machine); }

// The connection of the machine and its loss; the host's tick concerns nothing of the outputs.
VEK_EXPORT void CONSETCMD(std::int32_t machine, const char*) { ContextNotice<OnConnected>(machine); }
VEK_EXPORT void DECSETCMD(std::int32_t machine, std::int32_t) { ContextNotice<OnDisconnected>(machine); }
VEK_EXPORT void TIMSETCMD(std::int32_t, std::int32_t) { AFX_MANAGE_STATE(AfxGetStaticModuleState()); }

// Live texts.
VEK_EXPORT char* VALAUXCMD(std::int32_t machine, std::int32_t id, std::int32_t raw, std::int32_t sign) {
  return LiveText(machine, [=](CVekCmdContext& ctx) { return FormatAuxValue(ctx, id, raw, sign); });
}
VEK_EXPORT char* VARAUXCMD(std::int32_t machine, std::int32_t id, std::int32_t raw, std::int32_t sign) {
  return LiveText(machine, [=](CVekCmdContext& ctx) { return FormatAuxMapValue(ctx, id, raw, sign); });
}
VEK_EXPORT char* CAMRCMCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t sign) {
  return CamshaftText(machine, 0, raw, sign);
}
VEK_EXPORT char* CEMRCMCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t sign) {
  return CamshaftText(machine, 2, raw, sign);
}
VEK_EXPORT char* CA0RCOCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t sign) {
  return RcoText(machine, CamDelay<0>, raw, sign);
}
VEK_EXPORT char* CA1RCOCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t sign) {
  return RcoText(machine, CamDelay<1>, raw, sign);
}
VEK_EXPORT char* CE0RCOCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t sign) {
  return RcoText(machine, CamDelay<2>, raw, sign);
}
VEK_EXPORT char* CE1RCOCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t sign) {
  return RcoText(machine, CamDelay<3>, raw, sign);
}
VEK_EXPORT char* EL0RCOCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t sign) {
  return RcoText(machine, NegAsync1, raw, sign);
}
VEK_EXPORT char* EL1RCOCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t sign) {
  return RcoText(machine, NegAsync2, raw, sign);
}
VEK_EXPORT char* CA0PIDCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t) {
  return PidText(machine, CamDelay<0>, raw);
}
VEK_EXPORT char* CA1PIDCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t) {
  return PidText(machine, CamDelay<1>, raw);
}
VEK_EXPORT char* CE0PIDCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t) {
  return PidText(machine, CamDelay<2>, raw);
}
VEK_EXPORT char* CE1PIDCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t) {
  return PidText(machine, CamDelay<3>, raw);
}
VEK_EXPORT char* EL0PIDCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t) {
  return PidText(machine, NegAsync1, raw);
}
VEK_EXPORT char* EL1PIDCMD(std::int32_t machine, std::int32_t, std::int32_t raw, std::int32_t) {
  return PidText(machine, NegAsync2, raw);
}
