// Templates of the inputs configuration dialog (1013) and of the map scale dialogs (1012), in
// English and in French: one layout each, filled with the texts of a language.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace plovar {

// The fixed texts of the inputs configuration dialog; the caption and the texts of the strategy
// panel that change with the measurement are set at run time.
struct ConfigurationTexts {
  const wchar_t *ok, *cancel;
  const wchar_t *measurementGroup, *speedGroup;
  const wchar_t* strategyTitle;
  const wchar_t *replacementGroup, *replacementNote, *fixedTitle, *fixedNote;
  const wchar_t *activationGroup, *activationNote, *blackOutTitle, *blackOutNote, *shortTitle, *shortNote;
};

struct MapScaleTexts {
  const wchar_t *caption, *ok, *cancel, *group, *vertical, *horizontal;
};

platform::DialogTemplate ConfigurationDialog(const ConfigurationTexts& texts);
platform::DialogTemplate MapScaleDialog(const MapScaleTexts& texts);

extern const std::vector<platform::DialogTemplate> kActionDialogs;
extern const std::vector<platform::DialogTemplate> kFrenchActionDialogs;

}  // namespace plovar
