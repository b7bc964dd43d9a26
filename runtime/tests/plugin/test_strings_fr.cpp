// The French resource library of the test plug-in.
#include "common_strings.h"
#include "platform/module_entry.h"
#include "runtime/plugin_version.h"
#include "test_strings.h"

namespace vektest {

// Uses the same ids as the English table, so a loader asks for one id in either language.
const platform::StringTable kFrenchStrings = {
    {17100, L"Crème brûlée à 5 €"},
    {17101, L"Valeur de %1 : %1"},
    {17102, L"rapport"},
};

}  // namespace vektest

namespace {
const platform::VersionResource kVersion = PluginVersion(2, 7, kFrenchFrance);
// Lists the shared and the plug-in's own texts in both languages, without dialogs.
const platform::ModuleResources kResources{
    {&common::kStrings, &vektest::kStrings, &common::kFrenchStrings, &vektest::kFrenchStrings}, {}, &kVersion};
platform::ResourceEntry entry(kResources);
}  // namespace
