/*
 * Builds the French scale-input dialog through the same MapDialog layout as the English one, so
 * only the texts differ.
 */
#include "map_dialog.h"

namespace hoskel {

const std::vector<platform::DialogTemplate> kFrenchDialogs = {
    MapDialog(L"Sélection des données d'entrée d'échelle de la cartographie",
              L"Sélection des données d'entrée d'échelle de la cartographie", L"Donnée verticale de la cartographie",
              L"Donnée horizontale de la cartographie", L"Annuler"),
};

}  // namespace hoskel
