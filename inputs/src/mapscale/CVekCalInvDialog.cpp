/*
 * Loads one measurement's scale input from its ECU record into the shared scale dialog and, on OK,
 * passes the chosen identifier to the action's commit.
 */
#include "mapscale/CVekCalInvDialog.h"

#include "actions/InputsActions.h"
#include "core/CVekSenContext.h"

CVekCalInvDialog::CVekCalInvDialog(CWnd* parent, CVekSenContext* context, const CString& caption,
                                   const Words& ecuTable, std::size_t measurementIndex)
    : CVekScaleDialog(parent, context, caption), measurement(measurementIndex), table_(ecuTable, context->Count()) {
  ReadVertical(VariableOf(table_.Record(measurement), ecu::kInputLow));
  ReadHorizontal(measurement < context->Count() ? context->measurements[measurement].mapName : CStringA());
}

void CVekCalInvDialog::OnOK() {
  CVekScaleDialog::OnOK();
  // The action pointer is dereferenced here, so it must be set before OK.
  CommitInvTable(*context_, measurement, verticalId_, *run);
}
