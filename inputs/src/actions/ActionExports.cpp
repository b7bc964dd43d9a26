// The exports of the three user actions.
#include "actions/InputsActions.h"
#include "core/CPlovarApp.h"
#include "core/CVekSenContext.h"
#include "runtime/export_frame.h"

namespace {

constexpr std::int32_t kLastMachine = 1023;

// A begin ends its action even on a machine whose configuration never ran: the begin, on a
// context that is not configured, shows 17014 and ends it.
template <void (*Begin)(CVekSenContext&, const char*)>
void BeginExport(std::int32_t machine, const char* name) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (CVekSenContext* ctx = theApp.Find(machine)) return Begin(*ctx, name);
  if (static_cast<std::uint32_t>(machine) > kLastMachine) return;
  CVekSenContext unconfigured(&theApp, machine);
  Begin(unconfigured, name);
}

template <void (*Operation)(CVekSenContext&, const char*)>
void ActionExport(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekSenContext& ctx) { Operation(ctx, name); });
}

template <std::uint32_t RunningBit, void (*Operation)(CVekSenContext&, std::uint32_t, const char*)>
void TableTransferExport(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekSenContext& ctx) { Operation(ctx, RunningBit, name); });
}

}  // namespace

VEK_EXPORT void DEBSETSEN(std::int32_t machine, const char* name) { BeginExport<&BeginSetAction>(machine, name); }
VEK_EXPORT void RSTSETSEN(std::int32_t machine, const char* name) { ActionExport<&CancelSetAction>(machine, name); }
VEK_EXPORT void FEMSETSEN(std::int32_t machine, const char* name) {
  TableTransferExport<state::kSetRunning, &EndTableTransfer>(machine, name);
}
VEK_EXPORT void ERRSETSEN(std::int32_t machine, const char* name) {
  TableTransferExport<state::kSetRunning, &ReportTableTransferError>(machine, name);
}

VEK_EXPORT void DEBINVSEN(std::int32_t machine, const char* name) { BeginExport<&BeginInvAction>(machine, name); }
VEK_EXPORT void RSTINVSEN(std::int32_t machine, const char* name) { ActionExport<&CancelInvAction>(machine, name); }
VEK_EXPORT void FEMINVSEN(std::int32_t machine, const char* name) {
  TableTransferExport<state::kInvRunning, &EndTableTransfer>(machine, name);
}
VEK_EXPORT void ERRINVSEN(std::int32_t machine, const char* name) {
  TableTransferExport<state::kInvRunning, &ReportTableTransferError>(machine, name);
}

VEK_EXPORT void DEBMODSEN(std::int32_t machine, const char* name) { BeginExport<&BeginModAction>(machine, name); }
VEK_EXPORT void RSTMODSEN(std::int32_t machine, const char* name) { ActionExport<&CancelModAction>(machine, name); }
VEK_EXPORT void FEMMODSEN(std::int32_t machine, const char* name) { ActionExport<&EndBlockTransfer>(machine, name); }
VEK_EXPORT void ERRMODSEN(std::int32_t machine, const char* name) {
  ActionExport<&ReportBlockTransferError>(machine, name);
}
