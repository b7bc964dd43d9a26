/*
 * Builds the French templates by putting French captions into the shared layout.
 */
#include "dialogs.h"

namespace wibrox {

const std::vector<platform::DialogTemplate> kFrenchDialogs =
    DisplayDialogs(L"Configuration du moteur", L"Données de réglage");

}  // namespace wibrox
