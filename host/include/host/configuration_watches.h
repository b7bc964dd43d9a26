// What the host watches while a data set's configurations run: each plug-in's host behaviour
// registers the items of its configuration with the test host's watch registry (see
// host/test_host.h), so that vekhost check and vekhost run install them the same way.
#pragma once

#include <cstdint>

#include "host/dataset.h"
#include "host/plugin.h"
#include "host/test_host.h"

namespace host {

// Calls the plug-in's export, as the host does.
Notify NotifyPlugin(Plugin& plugin);

// Watches the items of the run's configuration on the machine; notify calls the run's plug-in.
// A plug-in without a host behaviour watches nothing.
void WatchConfiguration(TestHost& host, std::int32_t machine, const Run& run, const Notify& notify);

}  // namespace host
