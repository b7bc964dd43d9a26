/*
 * Holds the French report template under id 1009, as in the English table, with control ids 1000
 * and 1001.
 */
#include "common_dialogs.h"

namespace common {

const std::vector<platform::DialogTemplate> kFrenchDialogs = {
    ReportDialog(1009, L"Rapport d'erreurs de configuration", L"Fermer",
                 L"Des configurations incompatibles ont été trouvées, veuillez refaire le réglage pour supprimer ces "
                 L"erreurs"),
};

}  // namespace common
