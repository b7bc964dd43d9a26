#include "string_table.h"

namespace plovar {

const platform::StringTable kFrenchStrings = {
    {17011, L"Connexion machine coupée\nCalibration abandonnée"},
    {17014, L"ERREUR MAJEURE DE VELTRANE\nCe Veltrane ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité de la gestion des entrées de mesure abandonné\nContacter Quiral"},
    {17015, L"Échec de la réinitialisation de la machine\nVeuillez éteindre la machine à la main"},
    {17020, L"La machine doit être réinitialisée pour activer cette configuration\nVoulez-vous que Pandrix le fasse maintenant ?"},
    {17021, L"La machine doit être éteinte et le moteur arrêté pour activer cette configuration"},
};

}  // namespace plovar
