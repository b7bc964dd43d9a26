/*
 * Holds the English texts by id; the French library lists this table too, ahead of its
 * translations, so it also serves there for an id without a French entry.
 */
#include "string_table.h"

namespace hoskel {

const platform::StringTable kStrings = {
    {17011, L"Machine connection switch off\nAction aborted"},
    {17014, L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of variables type of maps limit overshoot configurations aborted.\nContact Quiral"},
    {17017, L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {17200, L"Variables type of maps limit overshoot management configuration"},
    {17700, L"NO DATA"},
};

}  // namespace hoskel
