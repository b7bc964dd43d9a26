// The French resource library: every resource of the plug-in under the same id, the French
// translations listed after the English originals so that they win.
#include "action_dialogs.h"
#include "action_strings.h"
#include "common_dialogs.h"
#include "common_strings.h"
#include "platform/module_entry.h"
#include "report_dialogs.h"
#include "runtime/plugin_version.h"
#include "string_table.h"

namespace {
const platform::VersionResource kVersion = PluginVersion(1, 4, kFrenchFrance);
const platform::ModuleResources kResources{
    {&common::kStrings, &plovar::kStrings, &plovar::kActionStrings, &common::kFrenchStrings, &plovar::kFrenchStrings,
     &plovar::kFrenchActionStrings},
    {&common::kDialogs, &plovar::kReportDialogs, &plovar::kActionDialogs, &common::kFrenchDialogs,
     &plovar::kFrenchReportDialogs, &plovar::kFrenchActionDialogs},
    &kVersion};
platform::ResourceEntry entry(kResources);
}  // namespace
