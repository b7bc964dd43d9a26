/*
 * Gives the plug-in's own machine messages in French.
 */
#include "string_table.h"

#include "common_strings.h"

namespace plovar {

// The macro takes its three ids in the same order as the English table.
const platform::StringTable kFrenchStrings = {
    {17011, L"Connexion machine coupée\nCalibration abandonnée"},
    {17014, L"ERREUR MAJEURE DE VELTRANE\nCe Veltrane ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité de la gestion des entrées de mesure abandonné\nContacter Quiral"},
    VEK_FRENCH_RESET_MESSAGES(17015, 17020, 17021),
};

}  // namespace plovar
