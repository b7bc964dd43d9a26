/*
 * Builds the French configuration error report, template 1010, through the shared ReportDialog.
 */
#include "outputs_dialogs.h"

#include "common_dialogs.h"

namespace kestun {

// The message literals join into one string; the space after "pour" separates the words.
const std::vector<platform::DialogTemplate> kFrenchDialogs = {
    common::ReportDialog(1010, L"Rapport d'erreurs de configuration", L"Fermer",
                         L"Des configurations incompatibles ont été trouvées, veuillez refaire le réglage pour "
                         L"supprimer ces erreurs"),
};

}  // namespace kestun
