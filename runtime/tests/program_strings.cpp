// The test program's own string table: the messages every plug-in shares.
#include "common_strings.h"
#include "platform/module_entry.h"

namespace {
const platform::ModuleResources kResources{{&common::kStrings}, {}, nullptr};
platform::ResourceEntry resources(kResources);
}  // namespace
