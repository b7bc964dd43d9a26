/*
 * Builds the French versions of the two action dialogs by handing translated texts to the
 * ConfigurationDialog and MapScaleDialog builders. Only texts are passed here, so a translation
 * changes nothing else.
 */
#include "action_dialogs.h"

namespace plovar {

// Texts are matched by position, and the two lists differ in order: the configuration dialog takes
// OK and Annuler first, the map scale dialog takes a selection text before them. The last
// configuration text is one string split over two literals, so a comma between them would add an
// entry.
const std::vector<platform::DialogTemplate> kFrenchActionDialogs = {
    ConfigurationDialog({L"OK", L"Annuler", L"Sélection des voies de mesure", L"Sélection des voies de vitesse",
                         L"STRATÉGIE D'ERREUR", L"Valeur de remplacement sur erreur",
                         L"Valeur standard ou fixe, ou variable donnant la valeur en cas d'erreur de mesure",
                         L"Valeur fixe", L"Valeur fixe remplaçant la mesure quand une erreur est détectée",
                         L"Activation de l'erreur",
                         L"Activation standard, ou variable choisie pour activer l'erreur de mesure",
                         L"Erreur de coupure",
                         L"Valeur limite de la variable d'activation avant le déclenchement de l'erreur de coupure",
                         L"Erreur de court-circuit",
                         L"Valeur limite de la variable d'activation avant le déclenchement de l'erreur de "
                         L"court-circuit"}),
    MapScaleDialog({L"Sélection des entrées d'échelle de la cartographie", L"OK", L"Annuler",
                    L"Sélection des entrées d'échelle de la cartographie", L"Donnée verticale de la cartographie",
                    L"Donnée horizontale de la cartographie"}),
};

}  // namespace plovar
