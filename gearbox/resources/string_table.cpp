#include "string_table.h"

namespace dralen {

const platform::StringTable kStrings = {
    {17011, L"Machine connection switch off\nAction aborted"},
    {17014, L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of gearbox calibration aborted.\nContact Quiral"},
};

}  // namespace dralen
