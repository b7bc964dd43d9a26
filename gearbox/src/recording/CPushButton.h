// A button that tells its parent when it is pressed and when it is let go, so that an action can
// last exactly as long as the mouse holds the button down. The parent receives WM_COMMAND with
// PushButtonPressed or PushButtonReleased in the high word of wParam and the button's id in the
// low word. A release is also told when the mouse is let go away from the button and when the
// system cancels the mouse capture (a message box opening, for example).
#pragma once

#include "platform/controls.h"

constexpr WORD PushButtonPressed = 0x7001;
constexpr WORD PushButtonReleased = 0x7002;

class CPushButton : public CButton {
 public:
  bool pressed = false;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnCancelMode();

  DECLARE_MESSAGE_MAP()

 private:
  void Tell(WORD notification);
};
