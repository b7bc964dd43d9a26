// vekhost run: plays a scenario on a data set and prints the transcript.
#pragma once

#include <string>

namespace vekhost {

int Run(const std::string& dataSetPath, const std::string& scenarioPath);

}  // namespace vekhost
