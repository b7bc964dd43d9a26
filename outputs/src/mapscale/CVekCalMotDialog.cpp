/*
 * Lets the user choose the one free scale input of a control-loop map, while the other axis shows
 * a fixed host item in a disabled combo. The selector carries the command index, the term and the
 * number of the fixed item. Only the free input is read from the record and committed.
 */
#include "mapscale/CVekCalMotDialog.h"

#include "actions/ActionRouting.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "edit_resource.h"
#include "edit_strings.h"
#include "platform/controls.h"
#include "runtime/scale_candidates.h"
#include "runtime/strings.h"

namespace {

// The fixed vertical inputs, by the selector's bits 24..31.
const char* const kFixedInputs[] = {"ECART_ELMOT_0", "ECART_ELMOT_1", "ECART_VVLFT_0", "ECART_VVLFT_1"};

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalMotDialog, CDialog)
  ON_CBN_SELENDOK(IDC_HORIZONTAL_INPUT, OnHorizontalChosen)
  ON_CBN_CLOSEUP(IDC_HORIZONTAL_INPUT, OnHorizontalClosed)
END_MESSAGE_MAP()

CVekCalMotDialog::CVekCalMotDialog(CWnd* parent, CVekCmdContext* ctx, const CString& caption, std::int32_t selector,
                                   std::size_t commands)
    : CVekScaleInputDialog(parent, ctx, caption, selector & kCommandIndexMask, commands,
                           {ctx->listSel, RestrictedLists(*ctx)}),
      fixedInput(static_cast<std::uint32_t>(selector) >> kFixedInputShift) {
  // Either term's input is edited through the same horizontal combo, although without the integral
  // bit it is stored in the vertical word of the second map.
  horizontal.word = (selector & kIntegralTerm) ? kRecordMap2Horizontal : kRecordMap2Vertical;
  ReadInput(horizontal);
}

BOOL CVekCalMotDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  StartDialog();
  FillScaleCombo(IDC_HORIZONTAL_INPUT, horizontal);
  auto* fixed = static_cast<CComboBox*>(GetDlgItem(IDC_VERTICAL_INPUT));
  fixed->ResetContent();
  CStringA label = LoadResStringA(strings::kNoData);
  // The number is checked before it indexes the table: 2 shows the title of ECART_VVLFT_0, while 4
  // or more keeps the no-data text. After a failed read the text is loaded again, in case the read
  // changed it.
  if (fixedInput < std::size(kFixedInputs) && !ReadItemTitle(*context, kFixedInputs[fixedInput], label))
    label = LoadResStringA(strings::kNoData);
  fixed->InsertString(-1, CString(label));
  fixed->SetCurSel(0);
  fixed->EnableWindow(FALSE);
  return TRUE;
}

void CVekCalMotDialog::OnHorizontalChosen() { TakeChoice(IDC_HORIZONTAL_INPUT, horizontal); }
void CVekCalMotDialog::OnHorizontalClosed() { ShowChoice(IDC_HORIZONTAL_INPUT, horizontal); }

void CVekCalMotDialog::OnOK() {
  CDialog::OnOK();
  CommitInputs({&horizontal});
}
