#include "core/CPlovarApp.h"

#include "action_dialogs.h"
#include "action_strings.h"
#include "common_dialogs.h"
#include "common_strings.h"
#include "platform/module_entry.h"
#include "report_dialogs.h"
#include "runtime/plugin_version.h"
#include "string_table.h"

CPlovarApp theApp;

namespace {
const platform::VersionResource kVersion = PluginVersion(1, 4, kEnglishUs);
const platform::ModuleResources kResources{
    {&common::kStrings, &plovar::kStrings, &plovar::kActionStrings},
    {&common::kDialogs, &plovar::kReportDialogs, &plovar::kActionDialogs},
    &kVersion};
// After theApp in this file: InitInstance once the library is loaded, ExitInstance before it unloads.
platform::ApplicationEntry entry(theApp, kResources);
}  // namespace
