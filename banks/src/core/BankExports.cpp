// The change notices, the edit's exports and the exports the banks do not use.
#include "config/BankTables.h"
#include "core/CHoskelApp.h"
#include "mapscale/LimitOvershootEdit.h"
#include "pairs/MapPairs.h"
#include "runtime/export_frame.h"

namespace {

// The export of one operation on the machine's context, with the name the host passes.
template <void (*Operation)(CVekBnkContext&, const char*)>
void ContextCall(std::int32_t machine, const char* name) {
  // The operation is a template argument, so each export below gets its own instance and the
  // lambda carries only the name pointer.
  ContextExport(theApp, machine, [name](CVekBnkContext& ctx) { Operation(ctx, name); });
}

// The connection notices and the host's tick concern no bank.
void Unused(std::int32_t, std::int32_t) { AFX_MANAGE_STATE(AfxGetStaticModuleState()); }

}  // namespace

// A notice acts only once the machine is configured, when the name equals the stored table name
// and the host's value for it is nonzero; the table is then read again and the rules reapplied. A
// null name is ignored.
VEK_EXPORT void SENSETBNK(std::int32_t machine, const char* name) { ContextCall<&OnSensorTableChanged>(machine, name); }
VEK_EXPORT void CMDSETBNK(std::int32_t machine, const char* name) { ContextCall<&OnCommandTableChanged>(machine, name); }
VEK_EXPORT void ENGSETBNK(std::int32_t machine, const char* name) { ContextCall<&OnEngineTableChanged>(machine, name); }
// Unlike the table notices, this one may not apply the rules at once: while editInProgress is set
// it only raises kApplyPending.
VEK_EXPORT void FLOSETBNK(std::int32_t machine, const char* name) { ContextCall<&OnOptionWordChanged>(machine, name); }

// Copying one map of a pair to its partner causes a notice for the partner; the context's guards
// let that notice be recognised as the plug-in's own write.
VEK_EXPORT void VALDATBNK(std::int32_t machine, const char* name) { ContextCall<&OnPairDataChanged>(machine, name); }
VEK_EXPORT void STADATBNK(std::int32_t machine, const char* name) { ContextCall<&OnPairStateChanged>(machine, name); }
VEK_EXPORT void TITDATBNK(std::int32_t machine, const char* name) { ContextCall<&OnPairTitlesChanged>(machine, name); }
VEK_EXPORT void HLPDATBNK(std::int32_t machine, const char* name) { ContextCall<&OnPairHelpChanged>(machine, name); }

// Starting an edit goes through BeginExport, not ContextCall like the edit's other exports.
VEK_EXPORT void DEBECHBNK(std::int32_t machine, const char* name) { BeginExport(theApp, machine, name, &BeginEdit); }
VEK_EXPORT void RSTECHBNK(std::int32_t machine, const char* name) { ContextCall<&CancelEdit>(machine, name); }
// The host reports transfers in the order of their sends, the order the context's transfers queue
// keeps.
VEK_EXPORT void FEMSETBNK(std::int32_t machine, const char* name) { ContextCall<&TransferDone>(machine, name); }
VEK_EXPORT void ERRSETBNK(std::int32_t machine, const char* name) { ContextCall<&TransferError>(machine, name); }

// These take two integers and no name, and touch no context.
VEK_EXPORT void CONSETBNK(std::int32_t a, std::int32_t b) { Unused(a, b); }
VEK_EXPORT void DECSETBNK(std::int32_t a, std::int32_t b) { Unused(a, b); }
VEK_EXPORT void TIMSETBNK(std::int32_t a, std::int32_t b) { Unused(a, b); }
