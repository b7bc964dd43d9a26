/*
 * Supplies the French wording of the gearbox configuration errors as plain data, with no logic of
 * its own. Each entry pairs a numeric message id with its text, so the id is the only link between
 * a text and the condition it reports. The ids run in blocks: 18000 to 18005 cover the gearbox as
 * a whole, 18010 to 18023 the shift switch, interventions, speed measurement and paddles, 18030 to
 * 18036 the gear names and positions, and 18050 to 18055 the map scale inputs. The set-up dialogs'
 * own French refusals sit apart, in kFrenchVariantStrings.
 */
#include "string_table.h"

namespace dralen {

// Ids rise through the table and none occurs twice; keep both properties when adding an entry, and
// leave the gaps, such as 18006 to 18009, as they are rather than renumbering. The closing clause
// tells the user what to set up again: usually the gearbox, for 18020 the measurement inputs as
// well, and for 18050 to 18055 the inputs of the map. 18032 and 18033 are two halves of one rule:
// neutral must have ratio 0, and no other gear may. The \n marks in 17011 and 17014 are line
// breaks within the message.
const platform::StringTable kFrenchStrings = {
    {17011, L"Connexion machine coupée\nAction abandonnée"},
    {17014, L"ERREUR MAJEURE DE VELTRANE\nCe Veltrane ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité de la calibration de la boîte de vitesses abandonné.\nContacter Quiral"},
    {17300, L"Erreurs de configuration de la boîte de vitesses"},
    {17503, L"Temps minimum d'acceptation d'une nouvelle position de rapport hors limites"},
    {17504, L"Temps minimum pour quitter un rapport et passer au neutre hors limites"},
    {18000, L"Configuration de la boîte de vitesses inconnue du calculateur, la boîte est à configurer"},
    {18001, L"Aucun rapport dans la configuration de la boîte de vitesses, la boîte est à configurer"},
    {18002, L"Trop de rapports dans la configuration de la boîte de vitesses, la boîte est à configurer"},
    {18003, L"Erreur dans les valeurs de configuration du changement de rapport, la boîte est à configurer"},
    {18004, L"Une boîte de vitesses à une seule position n'est pas opérationnelle, la boîte est à configurer"},
    {18005, L"Deux positions ne peuvent pas avoir le même nom, la boîte est à configurer"},
    {18010, L"Configuration du contacteur de changement de rapport inconnue du calculateur, la boîte est à configurer"},
    {18012, L"Aucune configuration du contacteur de changement de rapport, la boîte est à configurer"},
    {18013, L"Plus d'une configuration du contacteur de changement de rapport, la boîte est à configurer"},
    {18014, L"Configuration du contacteur de changement de rapport invalide, la boîte est à configurer"},
    {18015, L"Le contacteur de changement de rapport est configuré alors qu'il n'existe pas, la boîte est à configurer"},
    {18016, L"Type d'intervention demandée au changement de rapport inconnu, la boîte est à configurer"},
    {18017, L"Intervention au changement de rapport refusée avec une position de rapport mesurée par la vitesse, la boîte est à configurer"},
    {18018, L"Aucune mesure de vitesse n'est choisie pour calculer les positions de rapport, la boîte est à configurer"},
    {18020, L"La mesure de vitesse demandée pour calculer la position de rapport n'est pas active, les entrées de mesure et la boîte sont à configurer"},
    {18021, L"Plusieurs mesures de vitesse sont demandées pour calculer la position de rapport, la boîte est à configurer"},
    {18022, L"Configuration du fonctionnement des palettes inconnue, la boîte est à configurer"},
    {18023, L"Erreur dans les valeurs de configuration des palettes, la boîte est à configurer"},
    {18030, L"Erreur dans les noms des rapports, la boîte est à configurer"},
    {18031, L"Erreur dans les mesures des positions de rapport, la boîte est à configurer"},
    {18032, L"Le rapport de vitesse au neutre doit être 0, la boîte est à configurer"},
    {18033, L"Le rapport de vitesse ne peut être 0 qu'au neutre, la boîte est à configurer"},
    {18034, L"Les positions de rapport doivent comprendre un neutre, la boîte est à configurer"},
    {18035, L"Les positions de rapport ne peuvent comprendre qu'un seul neutre, la boîte est à configurer"},
    {18036, L"Les noms des rapports doivent se suivre, la boîte est à configurer"},
    {18050, L"Erreur de configuration des entrées d'échelle de la cartographie de temps d'intervention à la montée, les entrées de la cartographie sont à configurer"},
    {18051, L"Erreur de configuration des entrées d'échelle de la cartographie de modification d'avance, les entrées de la cartographie sont à configurer"},
    {18052, L"Erreur de configuration des entrées d'échelle de la cartographie de pente d'avance, les entrées de la cartographie sont à configurer"},
    {18053, L"Erreur de configuration des entrées d'échelle de la cartographie de temps d'intervention à la descente, les entrées de la cartographie sont à configurer"},
    {18054, L"Erreur de configuration des entrées d'échelle de la cartographie de modification de position papillon, les entrées de la cartographie sont à configurer"},
    {18055, L"Erreur de configuration des entrées d'échelle de la cartographie de coupure d'injection, les entrées de la cartographie sont à configurer"},
};

}  // namespace dralen
