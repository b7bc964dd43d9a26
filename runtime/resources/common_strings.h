// The string-table entries every plug-in shares: host error texts, action refusals and the
// machine reset messages. Each plug-in adds its own 17011 and 17014.
#pragma once

#include <vector>

#include "platform/resources.h"

// The three machine reset messages, at the ids a string table gives them, for a table's list.
#define VEK_RESET_MESSAGES(failed, question, switchOff)                                              \
  {failed, L"Machine reset failed\nSorry, you have to switch off machine by hand"},                  \
      {question, L"The machine must be reset to activate this configuration\nDo you want that "     \
                 L"Pandrix do it now ?"},                                                            \
      {switchOff, L"The machine must be switched off and engine stopped to activate this configuration"}
#define VEK_FRENCH_RESET_MESSAGES(failed, question, switchOff)                                       \
  {failed, L"Échec de la réinitialisation de la machine\nVeuillez éteindre la machine à la main"},   \
      {question, L"La machine doit être réinitialisée pour activer cette configuration\n"           \
                 L"Voulez-vous que Pandrix le fasse maintenant ?"},                                  \
      {switchOff, L"La machine doit être éteinte et le moteur arrêté pour activer cette configuration"}

namespace common {
extern const platform::StringTable kStrings;
extern const platform::StringTable kFrenchStrings;
// Machine reset messages at 18100-18102 (gearbox, outputs, banks).
extern const platform::StringTable kResetStrings;
extern const platform::StringTable kFrenchResetStrings;
// The same messages at 19000-19002 (display).
extern const platform::StringTable kDisplayResetStrings;
extern const platform::StringTable kFrenchDisplayResetStrings;
}  // namespace common
