#include "string_table.h"

namespace hoskel {

const platform::StringTable kStrings = {
    {17011, L"Machine connection switch off\nAction aborted"},
    {17014, L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of variables type of maps limit overshoot configurations aborted.\nContact Quiral"},
};

}  // namespace hoskel
