// French refusals of the paddle-shift and speed-ratio set-up dialogs; their other texts stay
// English in the French library.
#include "setup_variants.h"

namespace dralen {

// Twelve of these ids also occur in kPaddleStrings with the English text, so a changed rule needs
// both tables edited; 17512 and 17513 have no entry there. Neutral is called "point mort" here but
// "neutre" in kFrenchStrings, although several rules are the same. The tolerance in 17512 is a
// fraction, where 1 stands for 100%. In 17519 the two literals join with nothing between them, so
// the space after "ne" must stay.
const platform::StringTable kFrenchVariantStrings = {
    {17506, L"Le rapport de vitesses ne peut être nul qu'au point mort"},
    {17507, L"Le rapport de vitesses au point mort doit être 0"},
    {17508, L"Il ne peut y avoir qu'un seul point mort parmi les positions"},
    {17509, L"Il doit y avoir un point mort parmi les positions"},
    {17510, L"Une boîte de vitesses à une seule position n'est pas opérationnelle"},
    {17511, L"Deux positions ne peuvent pas avoir le même nom"},
    {17512, L"La tolérance doit être inférieure à 1.000000 (100%)"},
    {17513, L"Aucune mesure de vitesse n'est choisie pour calculer les positions des rapports"},
    {17514, L"Les noms des positions des rapports doivent se suivre"},
    {17515, L"La pression de démarrage du compresseur n'est pas inférieure à sa pression d'arrêt"},
    {17516, L"Dépassement des valeurs mini-maxi de configuration du point mort intermédiaire"},
    {17517, L"Dépassement des valeurs maxi de configuration du rétrogradage"},
    {17518, L"Dépassement des valeurs maxi de configuration du passage au rapport supérieur"},
    {17519,
     L"Le délai de commande de montée après la coupure et la durée de précharge de la commande de montée ne "
     L"peuvent pas être activés ensemble"},
};

}  // namespace dralen
