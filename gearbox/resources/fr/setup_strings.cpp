#include "setup_strings.h"

namespace dralen {

// The long help texts and page explanations stay in English.
const platform::StringTable kFrenchSetupStrings = {
    {17200, L"AUCUNE DONNÉE"},
    {17400, L"Réglage de la boîte de vitesses"},
    {17401,
     L"Format de configuration de la boîte de vitesses inconnu\nVous devez d'abord configurer la boîte de vitesses\n"
     L"Action annulée"},
    {17402,
     L"La configuration de la boîte de vitesses n'a pas été reçue de la machine\n\n"
     L"Le réglage ne peut pas encore être fait"},
    {17403,
     L"Aucune mesure de vitesse n'est active pour le calcul des positions de rapport\n"
     L"Le réglage ne peut pas être fait"},
    {17404,
     L"Les deux palettes et/ou les deux commandes de palettes ne sont pas activées\n"
     L"Le réglage ne peut pas être fait"},
    {17410, L"Rapport"},
    {17420, L"MARCHE ARRIÈRE"},
    {17421, L"POINT MORT"},
    {17430, L"Contacteur tout ou rien"},
    {17431, L"Contacteur analogique"},
    {17500, L"Valeur de régime minimum hors limites"},
    {17501, L"Valeur de position minimum de l'accélérateur hors limites"},
    {17502, L"Temps minimum de masquage entre deux positions hors limites"},
    {17505, L"Valeur minimum de position du rapport supérieure à la valeur maximum"},
    {17600, L"Enregistrement des valeurs du potentiomètre de boîte"},
    {17601, L"Enregistrement des rapports de vitesse de l'arbre de sortie"},
    {17610, L"En attente d'enregistrement"},
    {17620,
     L"Erreur de lecture de la valeur du potentiomètre de boîte\nLa valeur dépasse 5 volts\nAction annulée"},
    {17621,
     L"Véhicule ou moteur arrêté pendant l'enregistrement des positions de boîte\nAction annulée"},
    {18200, L"Choix du type de contacteur (disponible selon l'entrée %1 sélectionnée)"},
    {18201, L"analogique"},
    {18202, L"logique"},
    {18203, L"mixte"},
    {18204, L"calculée"},
    {18205, L"de transmission"},
    {18206, L"différentielle"},
    {19000, L"Choisissez le nombre de rapports de votre boîte, marche arrière et point mort compris."},
    {19008,
     L"Donnez le nom affiché de ce rapport. Ce nom sera utilisé dans les calculs du calculateur pour identifier "
     L"le rapport."},
};

}  // namespace dralen
