#include "string_table.h"

namespace wibrox {

const std::vector<platform::StringResource> kStrings = {
    {17011, L"Machine connection switch off\nCalibration aborted"},
};

}  // namespace wibrox
