#include "CDralenApp.h"

#include "common_dialogs.h"
#include "common_strings.h"
#include "platform/module_entry.h"
#include "runtime/export_frame.h"
#include "runtime/plugin_version.h"
#include "setup_dialogs.h"
#include "setup_strings.h"
#include "string_table.h"

CDralenApp theApp;

namespace {
const platform::VersionResource kVersion = PluginVersion(1, 4, kEnglishUs);
const platform::ModuleResources kResources{
    {&common::kStrings, &common::kResetStrings, &dralen::kStrings, &dralen::kSetupStrings},
    {&common::kDialogs, &dralen::kSetupDialogs},
    &kVersion};
// After theApp in this file: InitInstance once the library is loaded, ExitInstance before it unloads.
platform::ApplicationEntry entry(theApp, kResources);
}  // namespace

VEK_EXPORT void DRALEN100(ActionBlock* io) { VersionExport(io, "DRALEN"); }
