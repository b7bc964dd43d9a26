// What the stand-in's device contexts and brushes hold.
#pragma once

#include "platform/types.h"

struct HDC__ {
  COLORREF textColour;
  COLORREF backColour;
};

struct HBRUSH__ {
  COLORREF colour;
};
