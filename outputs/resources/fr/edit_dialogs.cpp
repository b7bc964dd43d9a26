/*
 * Supplies the French wording for the edit dialogs and passes it to the shared EditDialogs, so the
 * templates have the same ids and layout as the English ones.
 */
#include "edit_dialog_parts.h"
#include "edit_dialogs.h"

namespace kestun {
namespace {

// Same positional order as the English set, 34 texts matching the 34 fields of EditDialogTexts; a
// field added there needs a line at the same place in both sets.
const EditDialogTexts kFrench = {
    L"OK",
    L"Annuler",
    L"Configuration du compte-tours",
    L"Configuration du compte-tours",
    L"Nombre d'impulsions par cycle moteur de 720°",
    L"Note de configuration",
    L"Aide",
    L"Sélection des données d'entrée de la cartographie",
    L"Sélection des données d'entrée de la cartographie",
    L"Donnée verticale de la cartographie",
    L"Donnée horizontale de la cartographie",
    L"Configuration de la sortie auxiliaire",
    L"Réglages de la commande",
    L"Types de commandes tout-ou-rien",
    L"Types de commandes PWM",
    L"Types de commandes angulaires moteur",
    L"Types de commandes synchrones moteur",
    L"Fréquence PWM ou nombre d'impulsions par cycle",
    L"Inversion du signal de sortie",
    L"Mode Peak and Hold",
    L"Mode Push-Pull",
    L"Réglage Peak and Hold",
    L"Configuration de la régulation Peak and Hold",
    L"Note d'utilisation de la commande choisie",
    L"Commande d'actionneur Peak and Hold",
    L"Type de régulation du pic",
    L"Courant régulé sur toute la durée du pic puis passage au maintien",
    L"Passage au maintien dès que le courant de pic est atteint",
    L"Durée de la phase de pic",
    L"Durée du pic en microsecondes",
    L"Courant de la phase de pic",
    L"Niveau de courant du pic en ampères",
    L"Courant de la phase de maintien",
    L"Niveau de courant du maintien en ampères",
};

}  // namespace

// kFrench holds just pointers to literals, so it is ready before this call runs, whatever the
// order in which the files are initialized.
const std::vector<platform::DialogTemplate> kFrenchEditDialogs = EditDialogs(kFrench);

}  // namespace kestun
