#include "report/CColorStatic.h"

namespace kestun {

BEGIN_MESSAGE_MAP(CColorStatic, ::CColorStatic)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// The text is drawn on the current background at every paint, so that it never stands on the
// device context's own colour.
HBRUSH CColorStatic::CtlColor(CDC* dc, UINT) {
  dc->SetTextColor(textColour);
  std::int32_t enabled = IsWindowEnabled() ? 1 : 0;
  if (enabled != lastEnabled || (enabled && currentBackground != enabledBackground)) {
    lastEnabled = enabled;
    currentBackground = enabled ? enabledBackground : disabledBackground;
    brush.DeleteObject();
    brush.CreateSolidBrush(currentBackground);
  }
  dc->SetBkColor(currentBackground);
  return brush;
}

}  // namespace kestun
