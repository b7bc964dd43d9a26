// The French resource library: every resource of the plug-in under the same id, the French
// translations listed after the English originals so that they win.
#include "common_dialogs.h"
#include "common_strings.h"
#include "map_dialog.h"
#include "platform/module_entry.h"
#include "runtime/plugin_version.h"
#include "string_table.h"

namespace {
const platform::VersionResource kVersion = PluginVersion(1, 1, kFrenchFrance);
const platform::ModuleResources kResources{
    {&common::kStrings, &common::kResetStrings, &hoskel::kStrings, &common::kFrenchStrings,
     &common::kFrenchResetStrings, &hoskel::kFrenchStrings},
    {&common::kDialogs, &hoskel::kDialogs, &common::kFrenchDialogs, &hoskel::kFrenchDialogs},
    &kVersion};
platform::ResourceEntry entry(kResources);
}  // namespace
