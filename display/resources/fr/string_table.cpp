/*
 * Maps id 17011 to its French text, split over two lines.
 */
#include "string_table.h"

namespace wibrox {

const platform::StringTable kFrenchStrings = {
    {17011, L"Connexion machine coupée\nCalibration abandonnée"},
};

}  // namespace wibrox
