// The French resource library: every resource of the plug-in under the same id, the French
// translations listed after the English originals so that they win.
#include "common_dialogs.h"
#include "common_strings.h"
#include "edit_dialogs.h"
#include "edit_strings.h"
#include "outputs_dialogs.h"
#include "platform/module_entry.h"
#include "runtime/plugin_version.h"
#include "string_table.h"

namespace {
const platform::VersionResource kVersion = PluginVersion(1, 4, kFrenchFrance);
const platform::ModuleResources kResources{
    {&common::kStrings, &common::kResetStrings, &kestun::kStrings, &kestun::kCatalogueStrings, &kestun::kEditStrings,
     &kestun::kCatalogueNotes, &common::kFrenchStrings, &common::kFrenchResetStrings, &kestun::kFrenchStrings,
     &kestun::kFrenchCatalogueStrings, &kestun::kFrenchEditStrings, &kestun::kFrenchCatalogueNotes},
    {&common::kDialogs, &kestun::kDialogs, &kestun::kEditDialogs, &common::kFrenchDialogs, &kestun::kFrenchDialogs,
     &kestun::kFrenchEditDialogs},
    &kVersion};
platform::ResourceEntry entry(kResources);
}  // namespace
