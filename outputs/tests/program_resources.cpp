// The direct tests' program carries the plug-in's texts and its report template, and a dialog
// with a label for the colour static.
#include "program_resources.h"

#include "common_dialogs.h"
#include "common_strings.h"
#include "edit_dialogs.h"
#include "edit_strings.h"
#include "outputs_dialogs.h"
#include "platform/commctrl.h"
#include "platform/module_entry.h"
#include "string_table.h"

namespace {
const std::vector<platform::DialogTemplate> kTestDialogs = {
    {kLabelDialog, L"Label", 200, 60, {{kLabel, WC_STATIC, L"1500", SS_LEFT, 10, 10, 50, 12}}, WS_POPUP | WS_VISIBLE},
};
const platform::ModuleResources kResources{
    {&common::kStrings, &common::kResetStrings, &kestun::kStrings, &kestun::kCatalogueStrings, &kestun::kEditStrings},
    {&common::kDialogs, &kestun::kDialogs, &kestun::kEditDialogs, &kTestDialogs},
    nullptr};
platform::ResourceEntry resources(kResources);
}  // namespace
