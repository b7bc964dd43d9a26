#include <algorithm>

#include "control_classes.h"
#include "platform/controls.h"
#include "user_input.h"

namespace platform {
namespace {

class UpDownState : public ControlState {
 public:
  int lower = 100, upper = 0, position = 0;  // the system's default range runs backwards

  int Clamp(int value) const { return std::clamp(value, std::min(lower, upper), std::max(lower, upper)); }

  std::string Attributes(HWND) const override {
    return " range=" + std::to_string(lower) + ".." + std::to_string(upper) + " position=" + std::to_string(position);
  }
};

UpDownState* UpDown(HWND window) { return StateOf<UpDownState>(window); }

}  // namespace

std::unique_ptr<ControlState> NewUpDownState() { return std::make_unique<UpDownState>(); }

// The up arrow asks for a step of -1, the down arrow +1, even at the control's limits; the
// control moves its own position only when the parent lets it (the answer 0).
bool PressArrow(HWND upDown, bool up) {
  UpDownState* state = UpDown(upDown);
  if (!state || !IsUsable(upDown)) return false;
  PointAtCentre(upDown);
  NMUPDOWN step{};
  step.iPos = state->position;
  step.iDelta = up ? -1 : 1;
  if (NotifyParent(upDown, step.hdr, UDN_DELTAPOS) == 0 && IsWindow(upDown))
    state->position = state->Clamp(state->position + step.iDelta);
  return true;
}

}  // namespace platform

using platform::UpDown;

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  if (platform::UpDownState* state = UpDown(m_hWnd)) {
    state->lower = lower;
    state->upper = upper;
    state->position = state->Clamp(state->position);
  }
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  platform::UpDownState* state = UpDown(m_hWnd);
  lower = state ? state->lower : 0;
  upper = state ? state->upper : 0;
}

int CSpinButtonCtrl::SetPos32(int position) {
  platform::UpDownState* state = UpDown(m_hWnd);
  if (!state) return 0;
  int previous = state->position;
  state->position = state->Clamp(position);
  return previous;
}

int CSpinButtonCtrl::GetPos32() const {
  platform::UpDownState* state = UpDown(m_hWnd);
  return state ? state->position : 0;
}
