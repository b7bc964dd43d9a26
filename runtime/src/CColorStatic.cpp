/*
 * Paints a static control in its own colours, with a background that depends on whether it is
 * enabled. Windows' colour request is reflected from the parent to CtlColor, and OnEnable forces a
 * repaint so that the background is chosen again.
 */
#include "runtime/CColorStatic.h"

BEGIN_MESSAGE_MAP(CColorStatic, CStatic)
  ON_WM_CTLCOLOR_REFLECT()
  ON_WM_ENABLE()
END_MESSAGE_MAP()

CColorStatic::CColorStatic()
    : textColour(GetSysColor(COLOR_WINDOWTEXT)),
      currentBackground(GetSysColor(COLOR_BTNFACE)),
      enabledBackground(GetSysColor(COLOR_WINDOW)),
      disabledBackground(GetSysColor(COLOR_BTNFACE)) {
  brush.CreateSolidBrush(currentBackground);
}

HBRUSH CColorStatic::CtlColor(CDC* dc, UINT) {
  COLORREF background = IsWindowEnabled() ? enabledBackground : disabledBackground;
  // The brush stays a member because the returned handle must outlive this call; it is rebuilt
  // only when the colour changes.
  if (background != currentBackground) {
    currentBackground = background;
    brush.DeleteObject();
    brush.CreateSolidBrush(currentBackground);
  }
  dc->SetTextColor(textColour);
  dc->SetBkColor(currentBackground);
  return brush;
}

void CColorStatic::OnEnable(BOOL enable) {
  CStatic::OnEnable(enable);
  Invalidate(TRUE);
}
