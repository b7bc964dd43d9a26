#include "string_table.h"

namespace hoskel {

const platform::StringTable kFrenchStrings = {
    {17011, L"Connexion machine coupée\nAction abandonnée"},
    {17014, L"ERREUR MAJEURE DE VELTRANE\nCe Veltrane ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité des types de variables des configurations de dépassement de limite des cartographies abandonné.\nContacter Quiral"},
};

}  // namespace hoskel
