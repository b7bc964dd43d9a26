/*
 * Carries the scale inputs of one command's record from the record to the dialog's combos and
 * back. The constructor copies the record, ReadInput turns a word pair into an identifier and a
 * name, and StartDialog collects the candidates that FillScaleCombo then lists, so it has to run
 * before any combo is filled. A choice changes only the ScaleInput; the context's own record is
 * not touched here until CommitInputs hands the edited copy to WriteEditedRecords.
 */
#include "mapscale/CVekScaleInputDialog.h"

#include "actions/EditAction.h"
#include "actions/EditActions.h"
#include "actions/RecordEdits.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "edit_resource.h"
#include "edit_strings.h"
#include "platform/controls.h"
#include "runtime/scale_candidates.h"
#include "runtime/strings.h"

CVekScaleInputDialog::CVekScaleInputDialog(CWnd* parent, CVekCmdContext* ctx, const CString& caption,
                                           std::int32_t commandIndex, std::size_t commands, Lists scaleLists)
    : CDialog(IDD_MAP_SCALE, parent),
      context(ctx),
      title(caption),
      command(commandIndex),
      commandCount(commands),
      lists(scaleLists) {
  // An index outside the table, negative included, leaves the record empty.
  if (command >= 0 && static_cast<std::size_t>(command) < ctx->records.size())
    record = ctx->records[static_cast<std::size_t>(command)];
}

void CVekScaleInputDialog::ReadInput(ScaleInput& input) {
  input.id = ScaleInputId(record, input.word);
  // An identifier that does not resolve becomes -1, so committing this input writes none over the
  // old pair.
  if (ResolveVariableName(*context, input.id, input.name)) return;
  input.name = LoadResStringA(strings::kNoData);
  input.id = -1;
}

void CVekScaleInputDialog::StartDialog() {
  SetWindowText(title);
  CollectScaleCandidates(*context, candidates, lists.keep, lists.protectedLists);
}

// A variable the host marks configuration-usable, whose list mask cannot be read or names a
// protected list, is not the user's to change without full access.
bool CVekScaleInputDialog::IsLocked(const CStringA& name) {
  if (name.IsEmpty()) return false;
  std::int32_t usable = 0;
  // An item whose usable mark cannot be read counts as not locked, whereas an unreadable list mask
  // below locks it.
  if (!ReadItemInt40012(*context, name, usable) || usable == 0 || context->accessOk) return false;
  std::int32_t mask = 0;
  return !ReadItemListMask(*context, name, mask) || (static_cast<std::uint32_t>(mask) & lists.protectedLists) != 0;
}

CString CVekScaleInputDialog::LabelOf(const CStringA& name) {
  CStringA label;
  return CString(ReadItemTitle(*context, name, label) ? label : LoadResStringA(strings::kNoData));
}

// The entries go in the order of the candidates, whatever the combo's sorted style: the choice
// is read back by position.
void CVekScaleInputDialog::FillScaleCombo(int comboId, ScaleInput& input) {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(comboId));
  combo->ResetContent();
  CStringA name;
  // Resolved from the identifier, not taken from input.name, which may hold the "NO DATA" text.
  if (!ResolveVariableName(*context, input.id, name)) name.Empty();
  input.locked = IsLocked(name);
  if (input.locked) {
    combo->InsertString(-1, LabelOf(name));
    input.selection = 0;
  } else {
    combo->InsertString(-1, LoadResString(strings::kNoData));
    input.selection = 0;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      combo->InsertString(-1, LabelOf(candidates[k]));
      // Entry 0 is "NO DATA", so candidates[1] is entry 2. A variable that is not among the
      // candidates shows as entry 0, yet input.id keeps it until a choice is taken.
      if (candidates[k] == name) input.selection = static_cast<int>(k) + 1;
    }
  }
  combo->SetCurSel(input.selection);
}

// "NO DATA" names no variable: its identifier is -1. Choosing a locked input keeps it.
void CVekScaleInputDialog::TakeChoice(int comboId, ScaleInput& input) {
  input.selection = static_cast<CComboBox*>(GetDlgItem(comboId))->GetCurSel();
  // Here entry 0 is the locked variable itself and must not be read as "NO DATA".
  if (input.locked) return;
  // Without a selection (-1) or on entry 0 this wraps to a huge index; the test of selection > 0
  // below keeps it from being used.
  const auto candidate = static_cast<std::size_t>(input.selection - 1);
  input.name = input.selection > 0 && candidate < candidates.size() ? candidates[candidate]
                                                                     : LoadResStringA(strings::kNoData);
  input.id = FindVariableIndex(*context, input.name);
}

void CVekScaleInputDialog::ShowChoice(int comboId, const ScaleInput& input) {
  static_cast<CComboBox*>(GetDlgItem(comboId))->SetCurSel(input.selection);
}

void CVekScaleInputDialog::CommitInputs(std::initializer_list<const ScaleInput*> inputs) {
  for (const ScaleInput* input : inputs) SetScaleInput(record, input->word, input->id);
  // run is dereferenced, so it must be set before OK. The mask names this command alone.
  WriteEditedRecords(*context, *run, {record}, CommandMask(commandCount, {static_cast<std::size_t>(command)}));
}
