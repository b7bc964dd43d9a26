/*
 * Supplies the French texts for the inputs' report window.
 */
#include "report_dialogs.h"

#include "common_dialogs.h"

namespace plovar {

// The numbers 1011, 1080 and 1081 match the English template, so this one replaces it.
const std::vector<platform::DialogTemplate> kFrenchReportDialogs = {
    common::ReportDialog(1011, L"Rapport d'erreurs de configuration", L"Fermer",
                         L"Des configurations incompatibles ont été trouvées, veuillez refaire le réglage pour supprimer "
                         L"ces erreurs",
                         1080, 1081),
};

}  // namespace plovar
