// The exports of the edit actions.
#include "actions/EditActions.h"
#include "core/CKestunApp.h"
#include "runtime/export_frame.h"

namespace {

template <void (*Operation)(CVekCmdContext&, const char*)>
void ActionExport(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekCmdContext& ctx) { Operation(ctx, name); });
}

}  // namespace

// A begin ends its action even on a machine whose configuration never ran: the begin, on a
// context that is not configured, shows 17014 and ends it.
VEK_EXPORT void DEBSETCMD(std::int32_t machine, const char* name) {
  BeginExport(theApp, machine, name, BeginSetAction);
}
VEK_EXPORT void CTOSETCMD(std::int32_t machine, const char* name) {
  BeginExport(theApp, machine, name, BeginRevCounterAction);
}
VEK_EXPORT void NORSETCMD(std::int32_t machine, const char* name) {
  BeginExport(theApp, machine, name, BeginNormaliseAction);
}
VEK_EXPORT void RSTSETCMD(std::int32_t machine, const char* name) { ActionExport<&EndSetAction>(machine, name); }
VEK_EXPORT void FEMSETCMD(std::int32_t machine, const char* name) { ActionExport<&TransferDoneSet>(machine, name); }
VEK_EXPORT void ERRSETCMD(std::int32_t machine, const char* name) { ActionExport<&TransferErrorSet>(machine, name); }
