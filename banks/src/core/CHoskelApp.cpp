/*
 * Defines the application object that holds the machine contexts, binds it to the English
 * resources, and exports the version, run and close calls. A run loads a machine's configuration
 * into its context; a close drops its rules and pairs.
 */
#include "core/CHoskelApp.h"

#include "common_dialogs.h"
#include "common_strings.h"
#include "map_dialog.h"
#include "platform/module_entry.h"
#include "runtime/export_frame.h"
#include "runtime/plugin_version.h"
#include "string_table.h"

CHoskelApp theApp;

namespace {
const platform::VersionResource kVersion = PluginVersion(1, 1, kEnglishUs);
const platform::ModuleResources kResources{{&common::kStrings, &common::kResetStrings, &hoskel::kStrings},
                                           {&common::kDialogs, &hoskel::kDialogs},
                                           &kVersion};
// After theApp in this file: InitInstance once the library is loaded, ExitInstance before it unloads.
platform::ApplicationEntry entry(theApp, kResources);
}  // namespace

VEK_EXPORT void HOSKEL100(ActionBlock* io) { VersionExport(io, "HOSKEL"); }

// A run while the machine is already configured or loading returns at once, so another
// configuration needs a close first; a failed run clears the flags and can be repeated.
VEK_EXPORT void RUNSETBNK(std::int32_t machine, const char* name) {
  RunExport(theApp, machine, name, [](CVekBnkContext& ctx, const char* runName) { ctx.RunConfiguration(runName); });
}
// Takes effect only when the name equals the one the run stored.
VEK_EXPORT void CLSSETBNK(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekBnkContext& ctx) { ctx.CloseConfiguration(name); });
}
