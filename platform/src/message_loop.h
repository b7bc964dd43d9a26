// The thread's queue of posted messages, the modal loops that deliver them and the paint step.
#pragma once

#include <functional>

#include "platform/types.h"

namespace platform {

// Delivers the queued messages in order, one at a time, while `running` answers true; messages
// posted meanwhile are delivered in the same pass.
void DeliverPosted(const std::function<bool()>& running);
// Paints every shown window that is marked, parents before children.
void PaintInvalidWindows();
// What the host's own message loop does between its calls into the plug-ins.
void RunIdle();

// The modal loops running now, innermost last.
int ModalDepth();
class ModalLoopScope {
 public:
  ModalLoopScope();
  ~ModalLoopScope();
  ModalLoopScope(const ModalLoopScope&) = delete;
  ModalLoopScope& operator=(const ModalLoopScope&) = delete;
};

// The system ends a mouse capture before a modal window opens (WM_CANCELMODE to the captor).
void CancelMouseCapture();

// Colours of a control painted by the generic paint: WM_CTLCOLOR* to its parent, which reflects
// it to the control.
void PaintColours(HWND window, UINT ctlColorMessage);

}  // namespace platform
