// The outputs' colour static (the value labels of the peak-and-hold dialog): it changes its
// background only when its enabled state changed since its last paint, or when it is enabled
// and not yet in the enabled background.
#pragma once

#include <cstdint>

#include "runtime/CColorStatic.h"

namespace kestun {

class CColorStatic : public ::CColorStatic {
 public:
  std::int32_t lastEnabled = 0;  // the enabled state of the last change

 protected:
  HBRUSH CtlColor(CDC* dc, UINT controlType);

  DECLARE_MESSAGE_MAP()
};

}  // namespace kestun
