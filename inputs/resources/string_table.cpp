#include "string_table.h"

namespace plovar {

const platform::StringTable kStrings = {
    {17011, L"Machine connection switch off\nCalibration aborted"},
    {17014, L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of measurement inputs management aborted\nContact Quiral"},
    {17015, L"Machine reset failed\nSorry, you have to switch off machine by hand"},
    {17020, L"The machine must be reset to activate this configuration\nDo you want that Pandrix do it now ?"},
    {17021, L"The machine must be switched off and engine stopped to activate this configuration"},
};

}  // namespace plovar
