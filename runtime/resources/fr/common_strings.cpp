/*
 * Defines the French string tables under the ids the English ones use, so a lookup by id works
 * with either language. An id added to one language needs its counterpart in the other.
 */
#include "common_strings.h"

namespace common {

const platform::StringTable kFrenchStrings = {
    {17000, L"Action annulée\nErreur inconnue"},
    {17001, L"Action annulée\nErreur interne de Pandrix"},
    {17002, L"Action annulée\nErreur de données de la dll"},
    {17003, L"Action annulée\nErreur de cible de la dll"},
    {17004, L"Action annulée\nErreur d'action de la dll"},
    {17005, L"Action annulée\nDroits d'accès insuffisants"},
    {17006, L"Action annulée\nErreur de transfert de la dll"},
    {17010, L"Cette fonction ne peut pas être exécutée\nUne autre action est en cours sur cette machine"},
    {17012, L"Erreur de transmission finale"},
    {17013, L"Action abandonnée"},
};

// The arguments go in the order failure, question, switch off, so 18101 is the text that asks the
// user.
const platform::StringTable kFrenchResetStrings = {VEK_FRENCH_RESET_MESSAGES(18100, 18101, 18102)};
const platform::StringTable kFrenchDisplayResetStrings = {VEK_FRENCH_RESET_MESSAGES(19000, 19001, 19002)};

}  // namespace common
