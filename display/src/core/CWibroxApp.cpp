/*
 * Gives the host its named entry points and passes each action to the CVekEtaContext of the
 * machine it names. The two begins hand a lambda to the application's runner, which supplies the
 * context, and the two cancels reach theirs through ContextExport. A static entry object ties the
 * version, string tables and dialogs to theApp.
 */
#include "core/CWibroxApp.h"

#include "common_dialogs.h"
#include "common_strings.h"
#include "dialogs.h"
#include "platform/module_entry.h"
#include "runtime/export_frame.h"
#include "runtime/plugin_version.h"
#include "string_table.h"

// Objects of one file are constructed in order of definition and destroyed in reverse, so theApp
// has to stay above entry, which takes it.
CWibroxApp theApp;

namespace {
const platform::VersionResource kVersion = PluginVersion(1, 4, kEnglishUs);
const platform::ModuleResources kResources{
    {&common::kStrings, &common::kDisplayResetStrings, &wibrox::kStrings, &wibrox::kOutputNames},
    {&common::kDialogs, &wibrox::kDialogs},
    &kVersion};
// After theApp in this file: InitInstance once the library is loaded, ExitInstance before it unloads.
platform::ApplicationEntry entry(theApp, kResources);

template <void (CVekEtaContext::*Cancel)(const char*)>
void CancelExport(std::int32_t machine, const char* action) {
  ContextExport(theApp, machine, [action](CVekEtaContext& ctx) { (ctx.*Cancel)(action); });
}

}  // namespace

void CWibroxApp::RunListMachineContext(std::int32_t machine, const char* action) {
  RunMachineContext(machine, action, [](CVekEtaContext& ctx, const char* name) { ctx.OpenTuningList(name); });
}

VEK_EXPORT void WIBROX100(ActionBlock* io) { VersionExport(io, "WIBROX"); }

VEK_EXPORT void DEBSETETA(std::int32_t machine, const char* action) {
  RunExport(theApp, machine, action, [](CVekEtaContext& ctx, const char* name) { ctx.OpenConfigurationDisplay(name); });
}
VEK_EXPORT void DEBSETLST(std::int32_t machine, const char* action) {
  // The module state stays switched until the function returns, so this has to come before the
  // call that opens the window.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  theApp.RunListMachineContext(machine, action);
}
VEK_EXPORT void RSTSETETA(std::int32_t machine, const char* action) {
  CancelExport<&CVekEtaContext::CancelConfigurationDisplay>(machine, action);
}
VEK_EXPORT void RSTSETLST(std::int32_t machine, const char* action) {
  CancelExport<&CVekEtaContext::CancelTuningList>(machine, action);
}

// The connection notices and the host's tick share one body that does nothing.
VEK_EXPORT void CONETACMD(std::int32_t, std::int32_t) { AFX_MANAGE_STATE(AfxGetStaticModuleState()); }
// An alias is resolved by symbol name, so its target must be defined in this file under exactly
// that name.
VEK_EXPORT void DECETACMD(std::int32_t, std::int32_t) __attribute__((alias("CONETACMD")));
VEK_EXPORT void TIMETACMD(std::int32_t, std::int32_t) __attribute__((alias("CONETACMD")));
