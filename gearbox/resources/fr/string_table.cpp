#include "string_table.h"

namespace dralen {

const platform::StringTable kFrenchStrings = {
    {17011, L"Connexion machine coupée\nAction abandonnée"},
    {17014, L"ERREUR MAJEURE DE VELTRANE\nCe Veltrane ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité de la calibration de la boîte de vitesses abandonné.\nContacter Quiral"},
};

}  // namespace dralen
