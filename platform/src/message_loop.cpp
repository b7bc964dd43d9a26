/*
 * Queues posted messages, delivers them and paints windows marked invalid. PostMessage appends to
 * one queue shared by the process, and DeliverPosted empties it for modal loops and for RunIdle.
 * Painting walks each window tree from the top, clearing marks as it goes.
 */
#include "message_loop.h"

#include <deque>

#include "gdi_objects.h"
#include "immortal.h"
#include "platform/gdi.h"
#include "platform/wnd.h"
#include "window_record.h"

namespace platform {
namespace {

struct PostedMessage {
  HWND window;
  // Tells the window posted to from a later one that occupies the same address.
  std::uint64_t serial;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

std::deque<PostedMessage>& Queue() {
  static Immortal<std::deque<PostedMessage>> queue;
  return *queue;
}

int modalDepth = 0;

void PaintTree(HWND window) {
  if (!IsWindow(window) || !window->Visible()) return;
  PaintIfInvalid(window);
  // Painting calls handlers that may add or destroy children, so the walk uses a copy; PaintTree
  // skips those that are gone.
  std::vector<HWND> children = window->children;
  for (HWND child : children) PaintTree(child);
}

}  // namespace

void DeliverPosted(const std::function<bool()>& running) {
  while (!Queue().empty() && running()) {
    PostedMessage posted = Queue().front();
    // Removed before delivery, because the handler may post more or run a nested loop on the same
    // queue.
    Queue().pop_front();
    // A message for a window destroyed meanwhile is dropped.
    if (IsLiveWindow(posted.window, posted.serial))
      ::SendMessage(posted.window, posted.message, posted.wParam, posted.lParam);
  }
}

void PaintInvalidWindows() {
  std::vector<HWND> windows = TopLevelWindowList();
  for (HWND window : windows) PaintTree(window);
}

void PaintIfInvalid(HWND window) {
  if (!window->invalid || !IsShown(window)) return;
  // Cleared before painting, so a mark made by a paint handler survives until the next pass.
  window->invalid = false;
  ++window->paintCount;
  window->painted.painted = true;
  if (window->control) window->control->Paint(window);
}

void PaintColours(HWND window, UINT ctlColorMessage) {
  // These defaults stand unless the parent's handler changes them.
  HDC__ dc{GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_BTNFACE)};
  HBRUSH brush = nullptr;
  if (window->parent)
    brush = reinterpret_cast<HBRUSH>(::SendMessage(window->parent, ctlColorMessage, reinterpret_cast<WPARAM>(&dc),
                                                   reinterpret_cast<LPARAM>(window)));
  // The parent's handler may have destroyed the control.
  if (!IsWindow(window)) return;
  window->painted.textColour = dc.textColour;
  window->painted.backColour = dc.backColour;
  window->painted.brushColour = BrushColour(brush);
}

void RunIdle() {
  DeliverPosted([] { return true; });
  PaintInvalidWindows();
}

int ModalDepth() { return modalDepth; }
ModalLoopScope::ModalLoopScope() { ++modalDepth; }
ModalLoopScope::~ModalLoopScope() { --modalDepth; }

void CancelMouseCapture() {
  HWND captor = CaptureWindow();
  if (!captor) return;
  ::SendMessage(captor, WM_CANCELMODE);
  ReleaseCaptureWindow();
}

}  // namespace platform

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(window)) return FALSE;
  platform::Queue().push_back({window, window->serial, message, wParam, lParam});
  return TRUE;
}
