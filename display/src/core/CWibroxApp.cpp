#include "core/CWibroxApp.h"

#include "common_dialogs.h"
#include "common_strings.h"
#include "dialogs.h"
#include "platform/module_entry.h"
#include "runtime/export_frame.h"
#include "runtime/plugin_version.h"
#include "string_table.h"

CWibroxApp theApp;

namespace {
const platform::VersionResource kVersion = PluginVersion(1, 4, kEnglishUs);
const platform::ModuleResources kResources{
    {&common::kStrings, &common::kDisplayResetStrings, &wibrox::kStrings, &wibrox::kOutputNames},
    {&common::kDialogs, &wibrox::kDialogs},
    &kVersion};
// After theApp in this file: InitInstance once the library is loaded, ExitInstance before it unloads.
platform::ApplicationEntry entry(theApp, kResources);
}  // namespace

VEK_EXPORT void WIBROX100(ActionBlock* io) { VersionExport(io, "WIBROX"); }
