#include "string_table.h"

namespace wibrox {

const std::vector<platform::StringResource> kFrenchStrings = {
    {17011, L"Connexion machine coupée\nCalibration abandonnée"},
};

}  // namespace wibrox
