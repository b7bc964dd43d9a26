/*
 * Models a slider as a range, a position and a drag flag, which the CSliderCtrl calls read and
 * set. Those setters store the raw values first and leave it to Changed to pull the position back
 * into range. A drag is a pair of calls: DragThumb takes the mouse capture and moves the thumb,
 * then ReleaseThumb ends the drag and tells the parent. Painting puts nothing on a surface itself;
 * it only sends the parent custom-draw notifications.
 */
#include <algorithm>

#include "control_classes.h"
#include "gdi_objects.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "user_input.h"

namespace platform {
namespace {

class TrackbarState : public ControlState {
 public:
  int minimum = 0, maximum = 100, position = 0;
  bool dragging = false;

  // std::clamp needs a low bound no greater than the high one, so a maximum below the minimum is
  // raised to it: with range 10..5 the result is 10 for any value.
  int Clamp(int value) const { return std::clamp(value, minimum, std::max(minimum, maximum)); }

  // A trackbar asks its parent for custom drawing whenever it paints.
  bool Paint(HWND self) override {
    // Lives on the stack, so the pointer handed to the parent is good only while it handles these
    // notifications.
    HDC__ dc{GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_BTNFACE)};
    NMCUSTOMDRAW draw{};
    draw.dwDrawStage = CDDS_PREPAINT;
    draw.hdc = &dc;
    LRESULT asked = NotifyParent(self, draw.hdr, NM_CUSTOMDRAW);
    for (DWORD_PTR part : {TBCD_TICS, TBCD_CHANNEL, TBCD_THUMB}) {
      // The parts are announced only if the parent asked for them in its answer to the prepaint
      // stage. The window check ends the loop when a handler destroys the control.
      if (!(asked & CDRF_NOTIFYITEMDRAW) || !IsWindow(self)) break;
      NMCUSTOMDRAW item{};
      item.dwDrawStage = CDDS_ITEMPREPAINT;
      item.hdc = &dc;
      item.dwItemSpec = part;
      NotifyParent(self, item.hdr, NM_CUSTOMDRAW);
    }
    return true;
  }

  std::string Attributes(HWND) const override {
    return " range=" + std::to_string(minimum) + ".." + std::to_string(maximum) + " position=" + std::to_string(position);
  }
};

TrackbarState* Trackbar(HWND window) { return StateOf<TrackbarState>(window); }

void Changed(HWND window, TrackbarState& state, BOOL redraw) {
  state.position = state.Clamp(state.position);
  if (redraw) MarkInvalid(window);
}

}  // namespace

std::unique_ptr<ControlState> NewTrackbarState() { return std::make_unique<TrackbarState>(); }

bool DragThumb(HWND trackbar, int position) {
  TrackbarState* state = Trackbar(trackbar);
  if (!state || !IsUsable(trackbar)) return false;
  PointAtCentre(trackbar);
  SetCaptureWindow(trackbar);
  state->dragging = true;
  state->position = state->Clamp(position);
  MarkInvalid(trackbar);
  return true;
}

bool ReleaseThumb(HWND trackbar) {
  TrackbarState* state = Trackbar(trackbar);
  if (!state || !state->dragging) return false;
  // Cleared before the parent is told, so a handler that calls back in here finds no drag to end.
  state->dragging = false;
  // The capture may have moved elsewhere since the drag began; only this trackbar's own hold is
  // released.
  if (CaptureWindow() == trackbar) ReleaseCaptureWindow();
  NMHDR header{};
  NotifyParent(trackbar, header, NM_RELEASEDCAPTURE);
  return true;
}

}  // namespace platform

using platform::Trackbar;

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL redraw) {
  if (platform::TrackbarState* state = Trackbar(m_hWnd)) {
    // Both ends are stored before the clamp, so the position is not measured against a
    // half-changed range.
    state->minimum = minimum;
    state->maximum = maximum;
    platform::Changed(m_hWnd, *state, redraw);
  }
}

void CSliderCtrl::SetRangeMin(int minimum, BOOL redraw) {
  if (platform::TrackbarState* state = Trackbar(m_hWnd)) {
    state->minimum = minimum;
    platform::Changed(m_hWnd, *state, redraw);
  }
}

void CSliderCtrl::SetRangeMax(int maximum, BOOL redraw) {
  if (platform::TrackbarState* state = Trackbar(m_hWnd)) {
    state->maximum = maximum;
    platform::Changed(m_hWnd, *state, redraw);
  }
}

void CSliderCtrl::GetRange(int& minimum, int& maximum) const {
  minimum = GetRangeMin();
  maximum = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const {
  platform::TrackbarState* state = Trackbar(m_hWnd);
  return state ? state->minimum : 0;
}

int CSliderCtrl::GetRangeMax() const {
  platform::TrackbarState* state = Trackbar(m_hWnd);
  return state ? state->maximum : 0;
}

void CSliderCtrl::SetPos(int position) {
  if (platform::TrackbarState* state = Trackbar(m_hWnd)) {
    state->position = position;
    platform::Changed(m_hWnd, *state, TRUE);
  }
}

int CSliderCtrl::GetPos() const {
  platform::TrackbarState* state = Trackbar(m_hWnd);
  return state ? state->position : 0;
}
