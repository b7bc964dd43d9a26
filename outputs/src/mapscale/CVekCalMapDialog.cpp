/*
 * Lets the user choose both scale inputs of one of a command's maps. The constructor derives the
 * record words from the selector and reads the current inputs, OnInitDialog fills the combos from
 * them, and the combo handlers pass each choice to the base class. OnOK commits both inputs
 * together.
 */
#include "mapscale/CVekCalMapDialog.h"

#include "actions/ActionRouting.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "edit_resource.h"

namespace {

CVekScaleInputDialog::Lists MapLists(const CVekCmdContext& ctx) {
  return {ctx.listSel | ctx.listRme | ctx.listRxc | ctx.listRyc,
          ctx.listSxc | ctx.listSyc | ctx.listPil | ctx.listPid | ctx.listRxc | ctx.listRyc};
}

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalMapDialog, CDialog)
  ON_CBN_SELENDOK(IDC_VERTICAL_INPUT, OnVerticalChosen)
  ON_CBN_CLOSEUP(IDC_VERTICAL_INPUT, OnVerticalClosed)
  ON_CBN_SELENDOK(IDC_HORIZONTAL_INPUT, OnHorizontalChosen)
  ON_CBN_CLOSEUP(IDC_HORIZONTAL_INPUT, OnHorizontalClosed)
END_MESSAGE_MAP()

CVekCalMapDialog::CVekCalMapDialog(CWnd* parent, CVekCmdContext* ctx, const CString& caption, std::int32_t selector,
                                   std::size_t commands)
    : CVekScaleInputDialog(parent, ctx, caption, selector & kCommandIndexMask, commands, MapLists(*ctx)) {
  // Selector 0x10003 means command 3, second map. The words must be set before ReadInput, which is
  // told only through them what to read.
  const bool second = (selector & kSecondMap) != 0;
  vertical.word = second ? kRecordMap2Vertical : kRecordMap1Vertical;
  horizontal.word = second ? kRecordMap2Horizontal : kRecordMap1Horizontal;
  ReadInput(vertical);
  ReadInput(horizontal);
}

BOOL CVekCalMapDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  StartDialog();
  FillScaleCombo(IDC_VERTICAL_INPUT, vertical);
  FillScaleCombo(IDC_HORIZONTAL_INPUT, horizontal);
  return TRUE;
}

void CVekCalMapDialog::OnVerticalChosen() { TakeChoice(IDC_VERTICAL_INPUT, vertical); }
void CVekCalMapDialog::OnVerticalClosed() { ShowChoice(IDC_VERTICAL_INPUT, vertical); }
void CVekCalMapDialog::OnHorizontalChosen() { TakeChoice(IDC_HORIZONTAL_INPUT, horizontal); }
void CVekCalMapDialog::OnHorizontalClosed() { ShowChoice(IDC_HORIZONTAL_INPUT, horizontal); }

void CVekCalMapDialog::OnOK() {
  // Ending the dialog does not destroy this object, so both inputs can still be committed
  // afterwards; they come from the members, not from the combos.
  CDialog::OnOK();
  CommitInputs({&vertical, &horizontal});
}
