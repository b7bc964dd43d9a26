// The direct tests' program carries the plug-in's texts and its report template.
#include "common_dialogs.h"
#include "common_strings.h"
#include "outputs_dialogs.h"
#include "platform/module_entry.h"
#include "string_table.h"

namespace {
const platform::ModuleResources kResources{
    {&common::kStrings, &common::kResetStrings, &kestun::kStrings, &kestun::kCatalogueStrings},
    {&common::kDialogs, &kestun::kDialogs},
    nullptr};
platform::ResourceEntry resources(kResources);
}  // namespace
