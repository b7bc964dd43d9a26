/*
 * Holds the French texts of the inputs actions, each under the number that its English original
 * carries. The French resource library lists this table after the English ones, so an entry here
 * replaces the English text and an id left out falls back to it.
 */
#include "action_strings.h"

// The help texts 20000 and 20001 have no translation: the English ones stand.
namespace plovar {

// The ids are written as plain numbers, so renumbering a constant of the header does not reach
// this table and has to be repeated here. Entries 19000, 19005, 19007, 19012 and 19013 carry a %1
// marker that a translation must keep, or the inserted text has no place. Equal texts under two
// ids, such as 17200 and 17202, stay separate entries because the code loads them by their own
// ids.
const platform::StringTable kFrenchActionStrings = {
    {17016, L"Les données à régler n'ont pas été reçues de la machine\n\nLe réglage ne peut pas encore être fait"},
    {17017,
     L"ERREUR MAJEURE DE VELTRANE\nCe Veltrane ne peut être ni utilisé ni sauvegardé :\nFormat de la table de "
     L"configuration des entrées inconnu\nAction abandonnée"},
    {17018, L"La configuration des entrées ne peut pas être utilisée par le calculateur\nVeuillez d'abord corriger "
            L"les erreurs restantes"},
    {17019,
     L"La configuration demandée pour cette entrée de mesure ne permet pas d'utiliser une variable d'échelle de "
     L"lignes de conversion de vitesse"},
    {18300, L"Configuration des entrées"},
    {17200, L"PAS DE DONNÉE"},
    {17201, L"AUCUNE DONNÉE DISPONIBLE"},
    {17202, L"PAS DE DONNÉE"},
    {17304, L"Mesure résistive"},
    {17305, L"Mesure analogique"},
    {17410, L"Calculé à partir du rapport de vitesse de l'arbre de sortie de boîte"},
    {18403, L"Mesure directe"},
    {18500, L"Nom de la mesure"},
    {18501, L"Nom de la voie"},
    {18502, L"Utilisation de la voie"},
    {18503, L"nb dents"},
    {18504, L"Entrée d'échelle des lignes"},
    {18505, L"Commentaire"},
    {19000, L"STRATÉGIE D'ERREUR de \"%1\""},
    {19001, L"STRATÉGIE D'ERREUR STANDARD"},
    {19002, L"CHOIX D'UNE VALEUR FIXE"},
    {19003, L"DÉCLENCHEMENT D'ERREUR STANDARD"},
    {19004, L"Erreur de coupure"},
    {19005, L"Valeur limite de l'entrée \"%1\" avant le déclenchement de l'erreur de coupure"},
    {19006, L"Erreur de court-circuit"},
    {19007, L"Valeur limite de l'entrée \"%1\" avant le déclenchement de l'erreur de court-circuit"},
    {19008, L"Erreur de sonde lambda"},
    {19009, L"Mouvement minimum de la richesse avant erreur"},
    {19010, L"Erreur de sonde lambda"},
    {19011, L"Temps maximum sans mouvement avant erreur, en millisecondes"},
    {19012, L"Valeur limite du déclencheur \"%1\" avant le déclenchement de l'erreur de coupure"},
    {19013, L"Valeur limite du déclencheur \"%1\" avant le déclenchement de l'erreur de court-circuit"},
    {19014, L"Déclenchement personnalisé de l'erreur de coupure"},
    {19015, L"Déclenchement personnalisé de l'erreur de court-circuit"},
};

}  // namespace plovar
