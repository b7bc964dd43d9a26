#include "mapscale/LimitOvershootEdit.h"

#include <algorithm>
#include <memory>

#include "config/BankRules.h"
#include "core/CVekBnkContext.h"
#include "mapscale/CVekCalMapDialog.h"
#include "mapscale/LimitOvershootMaps.h"
#include "platform/msgbox.h"
#include "runtime/ActionRun.h"
#include "runtime/strings.h"
#include "string_table.h"

namespace {

constexpr std::int32_t kEditResetBits = bank_flags::kApplyPending | bank_flags::kEditRunning | bank_flags::kResetWanted;
constexpr std::int32_t kSwitchedOff = -1;

void ShowMachineMessage(CVekBnkContext& ctx, const CString& text) {
  AfxMessageBox(GetMachineTitle(ctx) + L"\n" + text, MB_ICONERROR | MB_OK);
}

// After OK: an option word written since the run goes to a connected machine, and the edit waits
// for the host's report of the transfer; otherwise it ends now. No edit of the banks asks for a
// machine reset.
void FinishEdit(CVekBnkContext& ctx, ActionRun& run) {
  std::int32_t connection = kSwitchedOff;
  if (!ctx.Has(bank_flags::kOptionWritten) || ctx.machine < CVekBnkContext::kFirstRealMachine ||
      !ReadMachineState(ctx, connection) || connection == kSwitchedOff)
    return run.End(ctx);
  // Queued before the send: the host may report the transfer inside it.
  ctx.transfers.push_back(run.name);
  if (TriggerItem(ctx, ctx.optionWordName)) return;
  const auto unsent = std::find(ctx.transfers.begin(), ctx.transfers.end(), run.name);
  if (unsent == ctx.transfers.end()) return;  // a report of the transfer ended the edit already
  ctx.transfers.erase(unsent);
  run.End(ctx);
}

// The context points at the dialog while it runs and then again at the one open beneath it (an
// edit that took over runs its dialog over the first). OK goes on only while the edit runs and
// has not ended.
void RunMapDialog(CVekBnkContext& ctx, ActionRun& run) {
  CStringA label;
  const CString caption = (ReadItemLabel(ctx, ctx.optionWordName, label) ? CString(label)
                                                                          : LoadResString(strings::kLimitOvershootTitle)) +
                          L" - " + GetMachineTitle(ctx);
  const INT_PTR result = RunActionModal(
      ctx.editDialog, std::make_unique<CVekCalMapDialog>(AfxGetMainWnd(), &ctx, caption, ctx.mapKind), run);
  if (result == IDOK && ctx.Has(bank_flags::kEditRunning) && !run.Ended()) return FinishEdit(ctx, run);
  run.End(ctx);
}

// The option word must have come from the machine before it can be edited.
void StartMapEdit(CVekBnkContext& ctx, ActionRun& run) {
  const int access = GetVariableAccess(ctx, ctx.optionWordName);
  if (access == 1 || access == -1) return RunMapDialog(ctx, run);
  CStringA label;
  const CString prefix = ReadItemLabel(ctx, ctx.optionWordName, label) ? CString(label) + L"\n" : CString();
  ShowMachineMessage(ctx, prefix + LoadResString(strings::kOptionWordNotReceived));
  run.End(ctx);
}

bool TransferOf(const CVekBnkContext& ctx, const char* item) {
  return !ctx.transfers.empty() && item && ctx.optionWordName == item;
}

// The edit of the oldest send ends; its name is taken first, as the host cancels inside. A report
// that came while this one showed a message has ended it already.
void EndTransfer(CVekBnkContext& ctx) {
  if (ctx.transfers.empty()) return;
  const CStringA name = ctx.transfers.front();
  ctx.transfers.pop_front();
  NotifyActionFinished(ctx, name);
}

}  // namespace

// A begin while an edit runs takes it over, unless the host cancelled it while 17010 was shown.
void BeginEdit(CVekBnkContext& ctx, const char* action) {
  if (!ctx.Configured()) {
    ShowMachineMessage(ctx, LoadResString(strings::kMajorError));
    return NotifyActionFinished(ctx, action);
  }
  if (ctx.Has(bank_flags::kEditRunning)) {
    ShowMachineMessage(ctx, LoadResString(strings::kActionRunning));
    if (!ctx.Has(bank_flags::kEditRunning)) return NotifyActionFinished(ctx, action);
  }
  ctx.flags |= bank_flags::kEditRunning;
  ctx.editName = action ? action : "";
  ActionRun run(ctx.editName);
  const LimitOvershootMap* map = FindLimitOvershootMap(ctx.editName.Mid(1));
  if (!map) return run.End(ctx);
  ctx.mapKind = map->kind;
  ctx.editInProgress = 1;
  StartMapEdit(ctx, run);
}

void WriteOptionWord(CVekBnkContext& ctx, std::uint16_t bit, std::uint16_t bits, ActionRun& run) {
  if (!ctx.Has(bank_flags::kEditRunning)) return;
  const auto word = static_cast<std::uint16_t>((ctx.optionWord & ~bit) | (bits & bit));
  if (word != ctx.optionWord) {
    if (!WriteDataInt(ctx, ctx.optionWordName, word)) return run.End(ctx);
    ctx.optionWord = word;
    ctx.flags |= bank_flags::kOptionWritten;
  }
  ctx.editInProgress = 0;
}

void CancelEdit(CVekBnkContext& ctx, const char* action) {
  if (!ctx.Has(bank_flags::kEditRunning) || !action || ctx.editName != action) return;
  if (ctx.editDialog) ctx.editDialog->EndDialog(IDCANCEL);
  while (ctx.Has(bank_flags::kApplyPending)) {
    ctx.flags &= ~bank_flags::kApplyPending;
    ApplyEntries(ctx);
  }
  ctx.flags &= ~kEditResetBits;
  ctx.editInProgress = 0;
}

void TransferDone(CVekBnkContext& ctx, const char* item) {
  if (TransferOf(ctx, item)) EndTransfer(ctx);
}

// An error code of 0 is no error: nothing is shown and the edit waits on. A host text that is
// empty or cannot be read leaves its line out.
void TransferError(CVekBnkContext& ctx, const char* item) {
  if (!TransferOf(ctx, item)) return;
  std::int32_t code = 0;
  if (!ReadErrorCode(ctx, item, code)) return EndTransfer(ctx);
  if (code == 0) return;
  CString hostText;
  ReadErrorText(ctx, item, hostText);
  CString text = LoadResString(strings::kFinalTransmissionError) + L"\n";
  if (!hostText.IsEmpty()) text += hostText + L"\n";
  ShowMachineMessage(ctx, text + LoadResString(strings::kActionAborted));
  EndTransfer(ctx);
}
