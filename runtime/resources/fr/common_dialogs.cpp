#include "common_dialogs.h"

namespace common {

const std::vector<platform::DialogTemplate> kFrenchDialogs = {};

}  // namespace common
