/*
 * Holds the French texts for the same five ids as kStrings, so code loads a text by id without
 * testing the language; an id left out here shows its English text in the French library.
 */
#include "string_table.h"

namespace hoskel {

const platform::StringTable kFrenchStrings = {
    {17011, L"Connexion machine coupée\nAction abandonnée"},
    {17014, L"ERREUR MAJEURE DE VELTRANE\nCe Veltrane ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité des types de variables des configurations de dépassement de limite des cartographies abandonné.\nContacter Quiral"},
    {17017, L"Les données à régler n'ont pas été reçues de la machine\n\nLe réglage ne peut pas encore être fait"},
    {17200, L"Configuration de la gestion des types de variables des cartographies de dépassement de limite"},
    {17700, L"AUCUNE DONNÉE"},
};

}  // namespace hoskel
