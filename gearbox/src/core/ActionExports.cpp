// The exports of the setting and scale-input actions.
#include "core/CDralenApp.h"
#include "core/GearboxActions.h"
#include "runtime/export_frame.h"

namespace {

template <void (*Operation)(CVekGeaContext&, const char*)>
void ActionExport(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekGeaContext& ctx) { Operation(ctx, name); });
}

template <std::uint32_t ActionBit, void (*Operation)(CVekGeaContext&, std::uint32_t, const char*)>
void TransferExport(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekGeaContext& ctx) { Operation(ctx, ActionBit, name); });
}

}  // namespace

// A begin ends its action even on a machine whose configuration never ran: the begin, on a
// context that is not configured, shows 17014 and ends it.
VEK_EXPORT void DEBSETGEA(std::int32_t machine, const char* name) { BeginExport(theApp, machine, name, BeginSetAction); }
VEK_EXPORT void RSTSETGEA(std::int32_t machine, const char* name) { ActionExport<&EndSetAction>(machine, name); }
VEK_EXPORT void FEMSETGEA(std::int32_t machine, const char* name) {
  TransferExport<state::kSettingAction, &TransferDoneSet>(machine, name);
}
VEK_EXPORT void ERRSETGEA(std::int32_t machine, const char* name) {
  TransferExport<state::kSettingAction, &TransferErrorSet>(machine, name);
}

VEK_EXPORT void DEBECHGEA(std::int32_t machine, const char* name) { BeginExport(theApp, machine, name, BeginEchAction); }
VEK_EXPORT void RSTECHGEA(std::int32_t machine, const char* name) { ActionExport<&EndEchAction>(machine, name); }
VEK_EXPORT void FEMECHGEA(std::int32_t machine, const char* name) {
  TransferExport<state::kScaleAction, &TransferDoneSet>(machine, name);
}
VEK_EXPORT void ERRECHGEA(std::int32_t machine, const char* name) {
  TransferExport<state::kScaleAction, &TransferErrorSet>(machine, name);
}
