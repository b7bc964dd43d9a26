// The French resource library: every resource of the plug-in under the same id, the French
// translations listed after the English originals so that they win.
#include "common_dialogs.h"
#include "common_strings.h"
#include "platform/module_entry.h"
#include "runtime/plugin_version.h"
#include "setup_dialogs.h"
#include "setup_strings.h"
#include "setup_variants.h"
#include "string_table.h"

namespace {
const platform::VersionResource kVersion = PluginVersion(1, 4, kFrenchFrance);
const platform::ModuleResources kResources{
    {&common::kStrings, &common::kResetStrings, &dralen::kStrings, &dralen::kSetupStrings, &dralen::kPaddleStrings,
     &dralen::kRatioStrings, &dralen::kRestrictedStrings, &common::kFrenchStrings, &common::kFrenchResetStrings,
     &dralen::kFrenchStrings, &dralen::kFrenchSetupStrings, &dralen::kFrenchVariantStrings},
    {&common::kDialogs, &dralen::kSetupDialogs, &dralen::kPaddleDialogs, &dralen::kRatioDialogs,
     &dralen::kRestrictedDialogs, &common::kFrenchDialogs},
    &kVersion};
platform::ResourceEntry entry(kResources);
}  // namespace
