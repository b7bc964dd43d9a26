// A static text whose background follows its enabled state. Owners attach it to a dialog
// control (SubclassDlgItem) and may set the colours before the control is first painted.
#pragma once

#include "platform/controls.h"
#include "platform/gdi.h"

class CColorStatic : public CStatic {
 public:
  CColorStatic();

  COLORREF textColour;
  COLORREF currentBackground;
  COLORREF enabledBackground;
  COLORREF disabledBackground;
  CBrush brush;  // solid, in currentBackground

 protected:
  // Reflected WM_CTLCOLOR: picks the background of the enabled state and paints with it.
  HBRUSH CtlColor(CDC* dc, UINT controlType);
  // Repaints at once in the other background.
  void OnEnable(BOOL enable);

  DECLARE_MESSAGE_MAP()
};
