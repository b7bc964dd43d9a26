// The plug-ins beside vekhost and the data set's configurations they run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/dataset.h"
#include "host/plugin.h"

namespace vekhost {

// Loads every plug-in found beside the program, in the host's order; none is called.
std::vector<std::unique_ptr<host::Plugin>> LoadPlugins();

// The loaded plug-in of that name, or null.
host::Plugin* FindPlugin(const std::vector<std::unique_ptr<host::Plugin>>& plugins, const std::string& stem);

// Refuses, with a host::DataSetError naming the data set and the run's place, a run whose
// plug-in is not beside vekhost or does not have its run or save export.
void CheckRuns(const std::string& dataSetPath, const std::vector<host::Run>& runs,
               const std::vector<std::unique_ptr<host::Plugin>>& plugins);

}  // namespace vekhost
