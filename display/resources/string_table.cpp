/*
 * Maps id 17011 to its English text, split over two lines.
 */
#include "string_table.h"

namespace wibrox {

const platform::StringTable kStrings = {
    {17011, L"Machine connection switch off\nCalibration aborted"},
};

}  // namespace wibrox
