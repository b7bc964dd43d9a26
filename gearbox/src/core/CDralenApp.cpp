/*
 * Turns host calls that carry a machine number and a name into calls on that machine's context,
 * and ties the application object to its resources and version. Small templates make an export
 * body from a member function, or from a variable name and its value field; the context then
 * compares the name with the one it stored and ignores a mismatch. A run has to come first: map
 * notices act only on a configured machine, and live values only while the setting action runs.
 */
#include "core/CDralenApp.h"

#include "common_dialogs.h"
#include "common_strings.h"
#include "config/GearboxReport.h"
#include "platform/module_entry.h"
#include "runtime/export_frame.h"
#include "runtime/plugin_version.h"
#include "runtime/strings.h"
#include "setup_dialogs.h"
#include "setup_strings.h"
#include "setup_variants.h"
#include "string_table.h"

// Objects of one file are constructed in the order of their definitions, and entry below is built
// from this one, so it has to stay above.
CDralenApp theApp;

namespace {
const platform::VersionResource kVersion = PluginVersion(1, 4, kEnglishUs);
const platform::ModuleResources kResources{
    {&common::kStrings, &common::kResetStrings, &dralen::kStrings, &dralen::kSetupStrings, &dralen::kPaddleStrings,
     &dralen::kRatioStrings, &dralen::kRestrictedStrings},
    {&common::kDialogs, &dralen::kSetupDialogs, &dralen::kPaddleDialogs, &dralen::kRatioDialogs,
     &dralen::kRestrictedDialogs},
    &kVersion};
// After theApp in this file: InitInstance once the library is loaded, ExitInstance before it unloads.
platform::ApplicationEntry entry(theApp, kResources);

// The export of one context operation taking the name.
template <void (CVekGeaContext::*Operation)(const char*)>
void ContextCall(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekGeaContext& ctx) { (ctx.*Operation)(name); });
}

// A live value: the variable of that export and the context field it fills.
template <CStringA CVekGeaContext::*Variable, std::int32_t CVekGeaContext::*Value>
void LiveValue(std::int32_t machine, const char* name) {
  // The value field goes in by reference, so OnLiveValueChanged fills the context directly; the
  // variable's name is looked up at each call and follows a newly read descriptor.
  ContextExport(theApp, machine, [name](CVekGeaContext& ctx) { ctx.OnLiveValueChanged(ctx.*Variable, ctx.*Value, name); });
}

}  // namespace

void CDralenApp::Save(std::int32_t machine, const char* name) {
  CVekGeaContext* ctx = Find(machine);
  if (!ctx || !name || ctx->runName != name) return;
  if (ctx->Configured()) {
    ShowReport(*ctx);
    // Unusable covers configState -1 and 0; a valid map (1) or kNotInUse (-2) gets the report call
    // but no write to the host.
    if (ctx->Unusable()) WriteMachineInt(*ctx);
  } else if (ctx->stateWord & state::kUnusableAtClose) {
    // Reached after a failed run, or after a close that found the configuration unusable; the
    // tables are already dropped by then, so only the state bit still tells.
    ShowUnreadableReport(*ctx);
    WriteMachineInt(*ctx);
  }
}

VEK_EXPORT void DRALEN100(ActionBlock* io) { VersionExport(io, "DRALEN"); }

VEK_EXPORT void RUNSETGEA(std::int32_t machine, const char* name) {
  RunExport(theApp, machine, name, [](CVekGeaContext& ctx, const char* runName) { ctx.RunConfiguration(runName); });
}
VEK_EXPORT void CLSSETGEA(std::int32_t machine, const char* name) {
  ContextCall<&CVekGeaContext::CloseConfiguration>(machine, name);
}
VEK_EXPORT void SAVSETGEA(std::int32_t machine, const char* name) {
  // Save is called directly, not through ContextExport, so the export itself switches MFC to this
  // library's module state, which is restored on return.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  theApp.Save(machine, name);
}

// Change notices.
VEK_EXPORT void VALSETGEA(std::int32_t machine, const char* name) {
  ContextCall<&CVekGeaContext::OnGearboxMapChanged>(machine, name);
}
VEK_EXPORT void SENSETGEA(std::int32_t machine, const char* name) {
  ContextCall<&CVekGeaContext::OnInputsMapChanged>(machine, name);
}
VEK_EXPORT void CMDSETGEA(std::int32_t machine, const char* name) {
  ContextCall<&CVekGeaContext::OnCommandsMapChanged>(machine, name);
}
VEK_EXPORT void MAPSETGEA(std::int32_t machine, const char* name) {
  ContextCall<&CVekGeaContext::OnDownshiftMapChanged>(machine, name);
}

// Live values, read while the setting action runs.
VEK_EXPORT void NIVSETGEA(std::int32_t machine, const char* name) {
  LiveValue<&CVekGeaContext::positionLevelName, &CVekGeaContext::positionLevel>(machine, name);
}
VEK_EXPORT void VHCSETGEA(std::int32_t machine, const char* name) {
  LiveValue<&CVekGeaContext::vehicleSpeedName, &CVekGeaContext::vehicleSpeed>(machine, name);
}
VEK_EXPORT void AVGSETGEA(std::int32_t machine, const char* name) {
  LiveValue<&CVekGeaContext::leftFrontName, &CVekGeaContext::leftFrontSpeed>(machine, name);
}
VEK_EXPORT void AVDSETGEA(std::int32_t machine, const char* name) {
  LiveValue<&CVekGeaContext::rightFrontName, &CVekGeaContext::rightFrontSpeed>(machine, name);
}
VEK_EXPORT void ARGSETGEA(std::int32_t machine, const char* name) {
  LiveValue<&CVekGeaContext::leftRearName, &CVekGeaContext::leftRearSpeed>(machine, name);
}
VEK_EXPORT void ARDSETGEA(std::int32_t machine, const char* name) {
  LiveValue<&CVekGeaContext::rightRearName, &CVekGeaContext::rightRearSpeed>(machine, name);
}
VEK_EXPORT void ENGSETGEA(std::int32_t machine, const char* name) {
  LiveValue<&CVekGeaContext::engineSpeedName, &CVekGeaContext::engineSpeed>(machine, name);
}
VEK_EXPORT void TSTSETGEA(std::int32_t machine, const char* name) {
  // Not a LiveValue, because the valve buttons of an open dialog must be refreshed after the read.
  ContextCall<&CVekGeaContext::OnValveTestChanged>(machine, name);
}

// Host tick and connection notices.
VEK_EXPORT void TIMSETGEA(std::int32_t machine, const char* name) {
  // For the tick and the disconnection, name is that of the running action, not of a variable.
  ContextCall<&CVekGeaContext::OnHostTimer>(machine, name);
}
VEK_EXPORT void DECSETGEA(std::int32_t machine, const char* name) {
  ContextCall<&CVekGeaContext::OnDisconnected>(machine, name);
}
VEK_EXPORT void CONSETGEA(std::int32_t, std::int32_t) { AFX_MANAGE_STATE(AfxGetStaticModuleState()); }
