/*
 * Holds the French texts of the edit actions and dialogs under the same ids as the English table.
 * The French module lists both tables, this one later, so its entry wins for an id present in
 * both: 17700 gives "PAS DE DONNÉE" instead of "NO DATA". An id left out here would keep its
 * English text in the French library.
 */
#include "edit_strings.h"

namespace kestun {

// Keep the ids in step with kEditStrings, since a mistyped id would leave the English text in
// place and add an entry nobody asks for. Captions 17100, 17200 and 17500 repeat settingsCaption,
// peakCaption and revCaption of the French dialog texts, and 18303 has the same wording as
// revPulses, so change them together. Help 19000 quotes 'Commande non utilisée', which has to stay
// the name shown in the lists. The line breaks are part of the text and separate the headings,
// such as "DIRECTE :", from their explanations. Accented letters depend on the compiler reading
// the file in the encoding it was saved in.
const platform::StringTable kFrenchEditStrings = {
    {17015, L"ERREUR MAJEURE DE VELTRANE\nCe Veltrane ne peut être ni utilisé ni sauvegardé :\nFormat de la table des commandes inconnu\nAction annulée"},
    {17016, L"Les données à régler n'ont pas été reçues de la machine\n\nLe réglage ne peut pas encore être fait"},
    {17017, L"La configuration doit d'abord être corrigée avant d'agir sur la cartographie\nAction annulée"},
    {17100, L"Configuration de la sortie auxiliaire"},
    {17200, L"Commande d'actionneur Peak and Hold"},
    {17201, L"Pas de pic"},
    {17202, L"Pas de régulation du pic"},
    {17203, L"Pas de régulation du maintien"},
    {17500, L"Configuration du compte-tours"},
    {17502, L"La commande jumelée à la sortie du compte-tours ne permet pas de régler la configuration.\nVous devez d'abord séparer la commande jumelle"},
    {17503, L"Aucune sortie compte-tours n'est connue du calculateur"},
    {17700, L"PAS DE DONNÉE"},
    {17800, L"Erreur de saisie de la valeur.\nVeuillez recommencer."},
    {17801, L"Il vaudrait mieux ANNULER et corriger d'abord l'autre commande jumelle"},
    {17802, L"La configuration de commande jumelle ne peut pas fonctionner\nIl vaut mieux régler d'abord la commande jumelle positive si vous voulez que celle-ci en soit la partie négative"},
    {17803, L"La configuration de commande jumelle ne peut pas fonctionner\nVous ne pouvez pas accéder aux configurations de commande positive tant que l'autre commande jumelle n'est pas corrigée"},
    {17900, L"Moteur électrique PID différentiel"},
    {17901, L"Moteur électrique PID intégral"},
    {18300, L"État de la sortie à la masse"},
    {18301, L"Sortie de commande inversée"},
    {18302, L"Fréquence PWM"},
    {18303, L"Nombre d'impulsions par cycle moteur de 720°"},
    {18304, L"Durée des pas en millisecondes de la commande pas à pas"},
    {19000, L"Choisissez une configuration disponible de la sortie parmi les quatre catégories.\nToutes les sorties n'ont pas les mêmes capacités.\nSelon la configuration du moteur, la configuration peut être imposée et le choix n'est alors pas possible.\nSi vous n'avez pas besoin de cette sortie, choisissez 'Commande non utilisée' dans les quatre catégories."},
    {19001, L"Sert à régler le nombre d'impulsions par cycle moteur ou la fréquence PWM, ou la durée des pas des moteurs pas à pas."},
    {19002, L"Cette sortie du calculateur fonctionne en mode Peak and Hold.\nLa sortie régule le courant de l'actionneur commandé.\nLe courant de pic permet d'ouvrir rapidement l'actionneur et le courant de maintien (normalement plus faible) permet de le garder ouvert sans trop le chauffer.\nRégler les courants de pic et de maintien au-dessus de ce que l'actionneur peut consommer donne une commande de type tout-ou-rien."},
    {19003, L"Cette sortie du calculateur accepte deux modes de commande, tout-ou-rien ou Push-Pull.\nPUSH-PULL :\nLa sortie impose la masse ou le +15 (tension batterie).\nTOUT-OU-RIEN :\nLa sortie commande seulement par la masse, ce qui est l'usage standard."},
    {19004, L"La sortie peut être directe ou inversée.\nDIRECTE :\nLa 1re partie de la commande est active (actionneur commandé à la masse), la 2e ne l'est pas.\nINVERSÉE :\nLa 1re partie de la commande est passive (actionneur non commandé à la masse), la 2e est active.\nInversé, l'actionneur fonctionne à l'envers."},
    {19005, L"Vous avez choisi un mode de sortie fixe.\nLa sortie sera à la masse si cette case est cochée.\nSi cette case n'est pas cochée, la sortie donnera la tension batterie de 12 volts si c'est une sortie push-pull, ou rien si c'est une sortie à drain ouvert."},
};

}  // namespace kestun
