// The repaint rule of list controls after a scroll. On machines of generation 3 or less the host
// does not repaint the rows a scroll brings into view, so every list of a plug-in's windows that
// can scroll repaints itself at the end of a scroll:
//
//   ON_NOTIFY(LVN_ENDSCROLL, kList, OnListEndScroll)
//   void CMyDialog::OnListEndScroll(NMHDR* notice, LRESULT* result) {
//     RepaintListAfterScroll(context, notice, result);
//   }
#pragma once

#include "platform/messages.h"
#include "runtime/machine_context.h"

// When the context's generation is 3 or less (-1, not read yet, included), the list that sent the
// notice is invalidated with erase and painted at once. The notification's result is 0. Without
// a context nothing is repainted.
void RepaintListAfterScroll(const MachineContext* context, const NMHDR* notice, LRESULT* result);
