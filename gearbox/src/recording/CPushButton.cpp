/*
 * Tells the parent of presses and releases in strict alternation: the pressed flag keeps a
 * repeated press, or a release without a press, from being told.
 */
#include "recording/CPushButton.h"

BEGIN_MESSAGE_MAP(CPushButton, CButton)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
END_MESSAGE_MAP()

void CPushButton::Tell(WORD notification) {
  CWnd* parent = GetParent();
  if (!parent) return;
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), notification),
                      reinterpret_cast<LPARAM>(m_hWnd));
}

void CPushButton::OnLButtonDown(UINT flags, CPoint point) {
  CButton::OnLButtonDown(flags, point);
  if (pressed) return;
  pressed = true;
  Tell(PushButtonPressed);
}

void CPushButton::OnLButtonUp(UINT flags, CPoint point) {
  CButton::OnLButtonUp(flags, point);
  if (!pressed) return;
  pressed = false;
  Tell(PushButtonReleased);
}

void CPushButton::OnCancelMode() {
  if (pressed) {
    // Cleared before Tell, because SendMessage runs the parent's handler at once and a cancel
    // arriving during it must not tell a second release.
    pressed = false;
    Tell(PushButtonReleased);
  }
  CButton::OnCancelMode();
}
