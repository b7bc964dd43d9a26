// The exports of the setting and scale-input actions.
#include "core/CDralenApp.h"
#include "core/GearboxActions.h"
#include "runtime/export_frame.h"

namespace {

// Begin takes the action name as an argument, so BeginExport gets the bare function pointer and
// the name separately; the two wrappers below bind the name in a lambda instead.
template <void (*Begin)(CVekGeaContext&, const char*)>
void BeginCall(std::int32_t machine, const char* name) {
  BeginExport(theApp, machine, name, Begin);
}

template <void (*Operation)(CVekGeaContext&, const char*)>
void ActionExport(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekGeaContext& ctx) { Operation(ctx, name); });
}

// Here name is compared with the gearbox map's name, not with the action's, so ActionBit is what
// tells the two actions apart.
template <std::uint32_t ActionBit, void (*Operation)(CVekGeaContext&, std::uint32_t, const char*)>
void TransferExport(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekGeaContext& ctx) { Operation(ctx, ActionBit, name); });
}

}  // namespace

VEK_EXPORT void DEBSETGEA(std::int32_t machine, const char* name) { BeginCall<&BeginSetAction>(machine, name); }
VEK_EXPORT void RSTSETGEA(std::int32_t machine, const char* name) { ActionExport<&EndSetAction>(machine, name); }
VEK_EXPORT void FEMSETGEA(std::int32_t machine, const char* name) {
  TransferExport<state::kSettingAction, &TransferDoneSet>(machine, name);
}
VEK_EXPORT void ERRSETGEA(std::int32_t machine, const char* name) {
  TransferExport<state::kSettingAction, &TransferErrorSet>(machine, name);
}

VEK_EXPORT void DEBECHGEA(std::int32_t machine, const char* name) { BeginCall<&BeginEchAction>(machine, name); }
VEK_EXPORT void RSTECHGEA(std::int32_t machine, const char* name) { ActionExport<&EndEchAction>(machine, name); }
// With only kScaleAction (0x080) set, FEMSETGEA tests 0x010 and does nothing, while this export,
// given the gearbox map's name, reports the action as finished.
VEK_EXPORT void FEMECHGEA(std::int32_t machine, const char* name) {
  TransferExport<state::kScaleAction, &TransferDoneSet>(machine, name);
}
VEK_EXPORT void ERRECHGEA(std::int32_t machine, const char* name) {
  TransferExport<state::kScaleAction, &TransferErrorSet>(machine, name);
}
