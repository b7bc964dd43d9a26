// The exports of the three user actions.
#include "actions/InputsActions.h"
#include "core/CPlovarApp.h"
#include "core/CVekSenContext.h"
#include "runtime/export_frame.h"

namespace {

// The operation is a template argument, so one body serves the cancel exports and both block
// transfer exports. ContextExport turns the machine number into the context.
template <void (*Operation)(CVekSenContext&, const char*)>
void ActionExport(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekSenContext& ctx) { Operation(ctx, name); });
}

// SET and INV both send the ECU inputs table, so the item's name cannot tell which action a
// transfer belongs to; the running bit does.
template <std::uint32_t RunningBit, void (*Operation)(CVekSenContext&, std::uint32_t, const char*)>
void TableTransferExport(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekSenContext& ctx) { Operation(ctx, RunningBit, name); });
}

}  // namespace

// The begin returns only after its dialog has closed, since the action runs modally inside it.
VEK_EXPORT void DEBSETSEN(std::int32_t machine, const char* name) {
  BeginExport(theApp, machine, name, &BeginSetAction);
}
VEK_EXPORT void RSTSETSEN(std::int32_t machine, const char* name) { ActionExport<&CancelSetAction>(machine, name); }
// Here the name is that of the transferred item, compared with the ECU inputs table's, while begin
// and cancel receive the action's name.
VEK_EXPORT void FEMSETSEN(std::int32_t machine, const char* name) {
  TableTransferExport<state::kSetRunning, &EndTableTransfer>(machine, name);
}
VEK_EXPORT void ERRSETSEN(std::int32_t machine, const char* name) {
  TableTransferExport<state::kSetRunning, &ReportTableTransferError>(machine, name);
}

VEK_EXPORT void DEBINVSEN(std::int32_t machine, const char* name) {
  BeginExport(theApp, machine, name, &BeginInvAction);
}
VEK_EXPORT void RSTINVSEN(std::int32_t machine, const char* name) { ActionExport<&CancelInvAction>(machine, name); }
VEK_EXPORT void FEMINVSEN(std::int32_t machine, const char* name) {
  TableTransferExport<state::kInvRunning, &EndTableTransfer>(machine, name);
}
VEK_EXPORT void ERRINVSEN(std::int32_t machine, const char* name) {
  TableTransferExport<state::kInvRunning, &ReportTableTransferError>(machine, name);
}

VEK_EXPORT void DEBMODSEN(std::int32_t machine, const char* name) {
  BeginExport(theApp, machine, name, &BeginModAction);
}
VEK_EXPORT void RSTMODSEN(std::int32_t machine, const char* name) { ActionExport<&CancelModAction>(machine, name); }
// No running bit is passed: the block's name is compared with that of the last begun MOD action's
// measurement.
VEK_EXPORT void FEMMODSEN(std::int32_t machine, const char* name) { ActionExport<&EndBlockTransfer>(machine, name); }
VEK_EXPORT void ERRMODSEN(std::int32_t machine, const char* name) {
  ActionExport<&ReportBlockTransferError>(machine, name);
}
