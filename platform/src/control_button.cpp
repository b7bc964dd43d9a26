/*
 * Keeps the check and pushed state of buttons and turns mouse messages into clicks. A press takes
 * the capture and the focus; a release inside the button updates the auto styles and then sends
 * BN_CLICKED to the parent. PressMouseOn and ReleaseMouseOn imitate the mouse by sending those
 * same messages, while the CButton and CWnd methods read or write the check state directly and
 * send the parent nothing.
 */
#include "control_classes.h"
#include "message_loop.h"
#include "platform/controls.h"
#include "user_input.h"

namespace platform {
namespace {

DWORD TypeOf(HWND button) { return button->style & BS_TYPEMASK; }

class ButtonState : public ControlState {
 public:
  int check = BST_UNCHECKED;
  bool pushed = false;

  bool Default(HWND self, UINT message, WPARAM, LPARAM lParam, LRESULT& result) override {
    result = 0;
    switch (message) {
      case WM_LBUTTONDOWN:
        if (TypeOf(self) == BS_GROUPBOX) return true;
        pushed = true;
        SetCaptureWindow(self);
        MoveFocus(self);
        return true;
      case WM_LBUTTONUP: {
        // Release clears the flag, so it is read first; a button-up without an earlier press on
        // this button makes no click.
        bool wasPushed = pushed;
        Release(self);
        CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        // The point is relative to the button, so the rectangle starts at 0,0 wherever the button
        // lies in its parent.
        if (wasPushed && CRect(CPoint(), self->rect.Size()).PtInRect(point)) Clicked(self);
        return true;
      }
      case WM_CANCELMODE:
        Release(self);
        return true;
      default:
        return false;
    }
  }

  bool Paint(HWND self) override {
    // The push button types are the two lowest values, 0 and 1, so one comparison separates them
    // from the check, radio and group types.
    PaintColours(self, TypeOf(self) <= BS_DEFPUSHBUTTON ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC);
    return true;
  }

  std::string Attributes(HWND self) const override {
    DWORD type = TypeOf(self);
    if (type == BS_DEFPUSHBUTTON) return " default";
    if (type == BS_GROUPBOX || type <= BS_DEFPUSHBUTTON) return std::string();
    return check == BST_CHECKED ? " checked" : " unchecked";
  }

 private:
  void Release(HWND self) {
    pushed = false;
    // The capture may have passed to another window since the press, and that window must keep it.
    if (CaptureWindow() == self) ReleaseCaptureWindow();
  }

  // The auto styles change their state before the parent hears of the click.
  void Clicked(HWND self) {
    if (TypeOf(self) == BS_AUTOCHECKBOX) check = check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    if (TypeOf(self) == BS_AUTORADIOBUTTON) CheckInGroup(self);
    MarkInvalid(self);
    CommandParent(self, BN_CLICKED);
  }

  // A radio group runs from a sibling with WS_GROUP to the next one.
  static void CheckInGroup(HWND self) {
    const std::vector<HWND>& siblings = self->parent->children;
    std::size_t at = 0;
    while (siblings[at] != self) ++at;
    // With WS_GROUP on siblings 0 and 3, a click on 2 walks back to 0 and the loop below stops at
    // 3, so only 0 to 2 change. Without a WS_GROUP before it, the group starts at the first
    // sibling.
    std::size_t first = at;
    while (first > 0 && !(siblings[first]->style & WS_GROUP)) --first;
    for (std::size_t i = first; i < siblings.size(); ++i) {
      if (i > first && (siblings[i]->style & WS_GROUP)) break;
      auto* state = StateOf<ButtonState>(siblings[i]);
      if (!state || TypeOf(siblings[i]) != BS_AUTORADIOBUTTON) continue;
      state->check = siblings[i] == self ? BST_CHECKED : BST_UNCHECKED;
      MarkInvalid(siblings[i]);
    }
  }
};

}  // namespace

std::unique_ptr<ControlState> NewButtonState() { return std::make_unique<ButtonState>(); }

bool PressMouseOn(HWND button) {
  if (!IsUsable(button)) return false;
  CPoint point = PointAtCentre(button);
  ::SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(point));
  return true;
}

bool ReleaseMouseOn(HWND button, bool inside) {
  if (!IsWindow(button)) return false;
  // The outside point lies 10 pixels past the right and bottom edges, so the release ends the
  // press without a click.
  CPoint point = inside ? PointAtCentre(button) : CPoint(button->rect.Width() + 10, button->rect.Height() + 10);
  ::SendMessage(button, WM_LBUTTONUP, 0, PointToLParam(point));
  return true;
}

}  // namespace platform

int CButton::GetCheck() const {
  auto* state = platform::StateOf<platform::ButtonState>(m_hWnd);
  return state ? state->check : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
  if (auto* state = platform::StateOf<platform::ButtonState>(m_hWnd)) {
    state->check = check;
    platform::MarkInvalid(m_hWnd);
  }
}

void CWnd::CheckDlgButton(int id, UINT check) {
  HWND button = platform::FindChild(m_hWnd, id);
  if (auto* state = platform::StateOf<platform::ButtonState>(button)) {
    state->check = static_cast<int>(check);
    platform::MarkInvalid(button);
  }
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  auto* state = platform::StateOf<platform::ButtonState>(platform::FindChild(m_hWnd, id));
  return state ? static_cast<UINT>(state->check) : 0u;
}
