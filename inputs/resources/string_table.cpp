/*
 * Gives the plug-in's own machine messages in English.
 */
#include "string_table.h"

#include "common_strings.h"

namespace plovar {

// These entries remain the fallback for ids without a French text.
const platform::StringTable kStrings = {
    {17011, L"Machine connection switch off\nCalibration aborted"},
    {17014, L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of measurement inputs management aborted\nContact Quiral"},
    VEK_RESET_MESSAGES(17015, 17020, 17021),
};

}  // namespace plovar
