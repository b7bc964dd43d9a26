#pragma once

#include <string>

namespace vekhost {

// Prints, per plug-in found beside the program, its handshake and what each configuration of the
// data set showed; returns the program's exit status.
int Check(const std::string& dataSetPath);

}  // namespace vekhost
