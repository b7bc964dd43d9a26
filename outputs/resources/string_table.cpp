/*
 * Builds the constant table that pairs message numbers with their English texts, line breaks
 * included.
 */
#include "string_table.h"

namespace kestun {

const platform::StringTable kStrings = {
    {17011, L"Machine connection switch off\nAction aborted"},
    {17014, L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of auxiliary commands configurations aborted.\nContact Quiral"},
};

}  // namespace kestun
