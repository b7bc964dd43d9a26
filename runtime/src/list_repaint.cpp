/*
 * Repaints a list at once after a scroll, on machines up to generation 3; later ones, or a null
 * context, only get the zero result.
 */
#include "runtime/list_repaint.h"

#include "platform/wnd.h"

namespace {
constexpr std::int32_t kLastRepaintingGeneration = 3;
}  // namespace

void RepaintListAfterScroll(const MachineContext* context, const NMHDR* notice, LRESULT* result) {
  *result = 0;
  if (!context || context->generation > kLastRepaintingGeneration) return;
  CWnd* list = CWnd::FromHandle(notice->hwndFrom);
  if (!list) return;
  list->Invalidate(TRUE);
  list->UpdateWindow();
}
