/*
 * Keeps the range and position of a progress bar, and both setters hold the position within the
 * range. The ends of the range may come in either order, and a window without this state reads as
 * zero.
 */
#include <algorithm>

#include "control_classes.h"
#include "platform/controls.h"

namespace platform {
namespace {

class ProgressState : public ControlState {
 public:
  int lower = 0, upper = 100, position = 0;

  std::string Attributes(HWND) const override {
    return " range=" + std::to_string(lower) + ".." + std::to_string(upper) + " position=" + std::to_string(position);
  }
};

}  // namespace

std::unique_ptr<ControlState> NewProgressState() { return std::make_unique<ProgressState>(); }

}  // namespace platform

void CProgressCtrl::SetRange32(int lower, int upper) {
  if (auto* state = platform::StateOf<platform::ProgressState>(m_hWnd)) {
    state->lower = lower;
    state->upper = upper;
    // std::clamp needs the smaller bound first, so the ends are put in order: at position 80, a
    // new range of 50 to 10 moves the position to 50.
    state->position = std::clamp(state->position, std::min(lower, upper), std::max(lower, upper));
    platform::MarkInvalid(m_hWnd);
  }
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
  auto* state = platform::StateOf<platform::ProgressState>(m_hWnd);
  lower = state ? state->lower : 0;
  upper = state ? state->upper : 0;
}

// Returns the position before the change; the new one may differ from the argument, so GetPos
// gives the value in effect.
int CProgressCtrl::SetPos(int position) {
  auto* state = platform::StateOf<platform::ProgressState>(m_hWnd);
  if (!state) return 0;
  int previous = state->position;
  state->position = std::clamp(position, std::min(state->lower, state->upper), std::max(state->lower, state->upper));
  platform::MarkInvalid(m_hWnd);
  return previous;
}

int CProgressCtrl::GetPos() const {
  auto* state = platform::StateOf<platform::ProgressState>(m_hWnd);
  return state ? state->position : 0;
}
