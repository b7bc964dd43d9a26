/*
 * Holds the test plug-in's own English texts; %1 marks an insertion.
 */
#include "test_strings.h"

namespace vektest {

const platform::StringTable kStrings = {
    {17100, L"Crème brûlée costs 5 €; Ω is not in the code page"},
    {17101, L"Value of %1: %1"},
    {17102, L"gear"},
};

}  // namespace vektest
