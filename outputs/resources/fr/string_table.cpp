/*
 * French texts for two messages, the lost machine connection and the failed consistency check.
 */
#include "string_table.h"

namespace kestun {

// Ids must equal the English ones to replace them.
const platform::StringTable kFrenchStrings = {
    {17011, L"Connexion machine coupée\nAction abandonnée"},
    {17014, L"ERREUR MAJEURE DE VELTRANE\nCe Veltrane ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité des configurations des commandes auxiliaires abandonné.\nContacter Quiral"},
};

}  // namespace kestun
