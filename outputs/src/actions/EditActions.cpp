#include "actions/EditActions.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "actions/ActionRouting.h"
#include "actions/EditAction.h"
#include "actions/MapNormalisation.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "edit_strings.h"
#include "mapscale/CVekCalMapDialog.h"
#include "mapscale/CVekCalMotDialog.h"
#include "notices/Analysis.h"
#include "platform/msgbox.h"
#include "revcounter/CVekCalCtoDialog.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"
#include "settings/CVekCalAffDialog.h"

namespace {

using Ctx = CVekCmdContext;

constexpr std::uint32_t kCancelledBits = Ctx::kAnalysisDeferred | Ctx::kEditAction | Ctx::kResetWanted;
constexpr std::uint16_t kRecordBytes = 2 * kRecordWords;

bool Has(const Ctx& ctx, std::uint32_t bits) { return (ctx.state & bits) != 0; }
bool Complete(const std::vector<bool>& mask) { return std::all_of(mask.begin(), mask.end(), [](bool b) { return b; }); }

// The machine title, a line break and the message, with the error icon.
void ShowMachineMessage(Ctx& ctx, std::uint32_t id) {
  AfxMessageBox(GetMachineTitle(ctx) + L"\n" + LoadResString(id), MB_ICONERROR | MB_OK);
}

// The same with the label of the command's configuration variable before the message, when the
// host gives it.
void ShowLabelledRefusal(Ctx& ctx, std::size_t command, std::uint32_t id) {
  CString text = GetMachineTitle(ctx) + L"\n";
  CStringA label;
  if (ReadItemTitle(ctx, ctx.GetCommandVariableName(static_cast<std::int32_t>(command)), label))
    text += CString(label) + L"\n";
  AfxMessageBox(text + LoadResString(id), MB_ICONERROR | MB_OK);
}

// The refusals every begin makes first; true when the action now runs under the new name. A
// begin while an action runs takes it over once its message is closed, unless the host has
// cancelled the running action meanwhile; an action taken over while it waited for its
// transfers ends then.
bool TakeAction(Ctx& ctx, const char* action) {
  if (!Has(ctx, Ctx::kConfigured)) {
    ShowMachineMessage(ctx, strings::kMajorError);
    NotifyActionFinished(ctx, action);
    return false;
  }
  if (Has(ctx, Ctx::kEditAction)) {
    ShowMachineMessage(ctx, strings::kActionRunning);
    if (!Has(ctx, Ctx::kEditAction)) {
      NotifyActionFinished(ctx, action);
      return false;
    }
  }
  const CStringA replaced = ctx.actionName;
  const bool replacedWaits = Has(ctx, Ctx::kEditAction) && ctx.awaitingTransfers;
  ctx.state |= Ctx::kEditAction;
  ctx.actionName = action;
  ctx.awaitingTransfers = false;
  if (replacedWaits) NotifyActionFinished(ctx, replaced);
  return true;
}

// A record of the 20 words its word 0 announces: any other form is unknown.
bool HasRecordForm(const Ctx& ctx, std::size_t i) {
  return i < ctx.records.size() && ctx.records[i].size() == kRecordWords && ctx.records[i][0] == kRecordBytes;
}

// The message that keeps command i from being edited, 0 when none: a record of unknown form
// (also one without status, or reread since in another form), or one not received yet.
std::uint32_t ReadinessRefusal(const Ctx& ctx, std::size_t i) {
  const std::int32_t status = ctx.GetCommandStatus(static_cast<std::int32_t>(i));
  if (status == kUnknownForm || !HasRecordForm(ctx, i)) return strings::kTableFormatUnknown;
  if (status == kNotChecked) return strings::kNotReceived;
  return 0;
}

CString EditCaption(Ctx& ctx, const CString& text) { return text + L" " + GetMachineTitle(ctx); }

// The label of the command's configuration variable, else "Auxiliary output configuration".
CString CommandLabel(Ctx& ctx, std::int32_t command) {
  CStringA label;
  if (ReadItemTitle(ctx, ctx.GetCommandVariableName(command), label)) return CString(label);
  return LoadResString(strings::kOutputConfiguration);
}

// The sends of the commands OK changed, after which the action waits for their reports. An
// action whose dialog was confirmed under a newer one sends and ends at once: the reports that
// follow count for the newer one.
void SendEditedRecords(Ctx& ctx, EditAction& run) {
  const bool current = ctx.actionName == run.name;
  if (current) {
    ctx.transferMask = run.transferMask;
    ctx.awaitingTransfers = true;
  }
  for (std::size_t i = 0; i < run.transferMask.size(); ++i) {
    if (run.transferMask[i]) continue;
    // A report inside a send may have ended the action, a box may have let the host close.
    if ((current && !ctx.awaitingTransfers) || !ctx.SameConfiguration(run.configuration)) return;
    if (!TriggerItem(ctx, CStringA(ctx.variableNames[i]))) {
      // A begin that took over while the failure was shown has ended this waiting action.
      if (current && ctx.actionName != run.name) return;
      if (current) ctx.awaitingTransfers = false;
      return run.End(ctx);
    }
  }
  if (!current) run.End(ctx);
}

// No edit of the outputs asks for a machine reset: after OK the changed records go to a live
// machine, or the action ends.
void AskMachineReset(Ctx& ctx, EditAction& run) {
  std::int32_t connection = -1;
  if (Complete(run.transferMask) || ctx.machine < Ctx::kFirstLiveMachine || !ReadMachineState(ctx, connection) ||
      connection == -1 || !ctx.SameConfiguration(run.configuration))
    return run.End(ctx);
  SendEditedRecords(ctx, run);
}

// The dialog runs as the innermost of its kind. The action ends once, under its own name,
// unless OK has written its records and sent them.
template <class Dialog>
void RunEditDialog(Ctx& ctx, EditAction& run, Dialog*& slot, std::unique_ptr<Dialog> dialog) {
  const INT_PTR result = RunActionModal(slot, std::move(dialog), run);
  if (result == IDOK && run.written && !run.Ended() && Has(ctx, Ctx::kEditAction) &&
      ctx.SameConfiguration(run.configuration))
    return AskMachineReset(ctx, run);
  run.End(ctx);
}

std::int32_t EditedCommand(const Ctx& ctx) { return ctx.currentCommand & kCommandIndexMask; }

void RunSettingsDialog(Ctx& ctx, EditAction& run) {
  const CString caption = EditCaption(ctx, CommandLabel(ctx, EditedCommand(ctx)));
  auto dialog =
      std::make_unique<CVekCalAffDialog>(AfxGetMainWnd(), &ctx, caption, EditedCommand(ctx), ctx.CommandCount());
  RunEditDialog(ctx, run, ctx.settingsDialog, std::move(dialog));
}

void RunMapDialog(Ctx& ctx, EditAction& run) {
  const CString caption = EditCaption(ctx, CommandLabel(ctx, EditedCommand(ctx)));
  const std::int32_t selector = ctx.currentCommand & (kCommandIndexMask | kSecondMap);
  auto dialog = std::make_unique<CVekCalMapDialog>(AfxGetMainWnd(), &ctx, caption, selector, ctx.CommandCount());
  RunEditDialog(ctx, run, ctx.mapDialog, std::move(dialog));
}

void RunMotorMapDialog(Ctx& ctx, EditAction& run) {
  const bool integral = (ctx.currentCommand & kIntegralTerm) != 0;
  const CString caption = EditCaption(ctx, LoadResString(integral ? strings::kIntegralPid : strings::kDifferentialPid));
  auto dialog =
      std::make_unique<CVekCalMotDialog>(AfxGetMainWnd(), &ctx, caption, ctx.currentCommand, ctx.CommandCount());
  RunEditDialog(ctx, run, ctx.motorMapDialog, std::move(dialog));
}

void RunRevCounterDialog(Ctx& ctx, EditAction& run) {
  const CString caption = EditCaption(ctx, LoadResString(strings::kRevCounterCaption));
  auto dialog =
      std::make_unique<CVekCalCtoDialog>(AfxGetMainWnd(), &ctx, caption, EditedCommand(ctx), ctx.CommandCount());
  RunEditDialog(ctx, run, ctx.revCounterDialog, std::move(dialog));
}

// Every command must have been received in a known form before any is edited.
void StartEditDialog(Ctx& ctx, EditAction& run, EditDialog dialog) {
  for (std::size_t i = 0; i < ctx.CommandCount(); ++i)
    if (std::uint32_t refusal = ReadinessRefusal(ctx, i)) {
      ShowLabelledRefusal(ctx, i, refusal);
      return run.End(ctx);
    }
  switch (dialog) {
    case EditDialog::Settings: return RunSettingsDialog(ctx, run);
    case EditDialog::Map: return RunMapDialog(ctx, run);
    case EditDialog::MotorMap: return RunMotorMapDialog(ctx, run);
    case EditDialog::RevCounter: return RunRevCounterDialog(ctx, run);
  }
}

// The first map's data limited to what the command's code uses, written back and sent when a
// word changed. The names and the code are copied: a box may let the host close meanwhile.
void NormaliseFirstMap(Ctx& ctx, std::size_t i) {
  const CStringA map = ctx.map1Names[i];
  const std::uint16_t code = ctx.RecordWord(i, kRecordCode);
  std::vector<std::uint16_t> words;
  if (GetVariableAccess(ctx, map, 1) == -1 || !ReadDataWords(ctx, map, words) || !LimitMapData(words, code)) return;
  if (WriteDataWords(ctx, map, words) && ctx.machine >= Ctx::kFirstLiveMachine) TriggerItem(ctx, map);
}

}  // namespace

void BeginSetAction(Ctx& ctx, const char* action) {
  if (!TakeAction(ctx, action)) return;
  EditAction run(ctx.actionName, ctx.Serial());
  CStringA target;
  if (!ReadActionText(ctx, run.name, target)) return run.End(ctx);
  const std::optional<EditRoute> route = RouteSetAction(ctx, target);
  if (!route) return run.End(ctx);  // the running bit stays until the host's cancel
  ctx.currentCommand = route->CurrentCommand();
  ctx.busy = 1;
  StartEditDialog(ctx, run, route->dialog);
}

void BeginRevCounterAction(Ctx& ctx, const char* action) {
  if (!TakeAction(ctx, action)) return;
  EditAction run(ctx.actionName, ctx.Serial());
  const int separator = run.name.Find('_');
  const CStringA variable = separator < 0 ? CStringA() : run.name.Mid(separator + 1);
  const std::int32_t command =
      separator < 0 || !VariableExists(ctx, variable) ? -1 : ctx.FindCommandByVariable(variable);
  if (command < 0) {
    ShowMachineMessage(ctx, strings::kNoRevCounter);
    return run.End(ctx);
  }
  ctx.currentCommand = command;
  ctx.busy = 1;
  StartEditDialog(ctx, run, EditDialog::RevCounter);
}

void BeginNormaliseAction(Ctx& ctx, const char* action) {
  if (!TakeAction(ctx, action)) return;
  EditAction run(ctx.actionName, ctx.Serial());
  CStringA target;
  if (!ReadActionText(ctx, run.name, target)) return run.End(ctx);
  const std::int32_t command = ctx.FindCommandByMap1(target);
  ctx.currentCommand = command;
  ctx.busy = command >= 0 ? 1 : 0;
  if (command < 0) return run.End(ctx);
  const auto i = static_cast<std::size_t>(command);
  std::uint32_t refusal = ReadinessRefusal(ctx, i);
  if (!refusal && ctx.GetCommandStatus(command) != kValid) refusal = strings::kCorrectFirst;
  if (refusal) ShowLabelledRefusal(ctx, i, refusal);
  else NormaliseFirstMap(ctx, i);
  run.End(ctx);  // the normalisation never waits for its transfer
}

// Every dialog still open closes, the peak-and-hold dialog of a settings dialog first.
void EndSetAction(Ctx& ctx, const char* name) {
  if (!Has(ctx, Ctx::kEditAction) || ctx.actionName != name) return;
  ForEachOpenDialog(ctx.settingsDialog, [](CVekCalAffDialog& open) {
    open.ClosePeakHold();
    open.EndDialog(IDCANCEL);
  });
  ForEachOpenDialog(ctx.mapDialog, [](CVekCalMapDialog& open) { open.EndDialog(IDCANCEL); });
  ForEachOpenDialog(ctx.motorMapDialog, [](CVekCalMotDialog& open) { open.EndDialog(IDCANCEL); });
  ForEachOpenDialog(ctx.revCounterDialog, [](CVekCalCtoDialog& open) { open.EndDialog(IDCANCEL); });
  RunDeferredAnalyses(ctx);
  ctx.state &= ~kCancelledBits;
  ctx.busy = 0;
  ctx.awaitingTransfers = false;
}

// Reports count only while the action waits for its own transfers.
void TransferDoneSet(Ctx& ctx, const char* name) {
  if (!Has(ctx, Ctx::kEditAction) || !ctx.awaitingTransfers) return;
  const std::vector<bool> reported = CommandBitOfVariable(ctx, name);
  for (std::size_t i = 0; i < reported.size() && i < ctx.transferMask.size(); ++i)
    if (reported[i]) ctx.transferMask[i] = true;
  if (!Complete(ctx.transferMask)) return;
  ctx.awaitingTransfers = false;
  NotifyActionFinished(ctx);
}

// The action ends under the name it had when the report came: a begin that takes over while a
// box is shown renames the running action, and ends the one it replaces if that still waited.
void TransferErrorSet(Ctx& ctx, const char* name) {
  if (!Has(ctx, Ctx::kEditAction) || !ctx.awaitingTransfers || ctx.FindCommandByVariable(name) < 0) return;
  const CStringA action = ctx.actionName;
  std::int32_t code = 0;
  const bool read = ReadErrorCode(ctx, name, code);
  if (ctx.actionName != action) return;  // taken over while the failure was shown
  if (!read) {
    ctx.awaitingTransfers = false;
    return NotifyActionFinished(ctx, action);
  }
  if (code == 0) return;  // no error after all: the action waits on
  ctx.awaitingTransfers = false;
  CString hostText;
  CString message = GetMachineTitle(ctx) + L"\n" + LoadResString(strings::kFinalTransmissionError) + L"\n";
  if (ReadErrorText(ctx, name, hostText)) message += hostText + L"\n";
  AfxMessageBox(message + LoadResString(strings::kActionAborted), MB_ICONERROR | MB_OK);
  NotifyActionFinished(ctx, action);
}

bool WriteEditedRecords(Ctx& ctx, EditAction& run, const std::vector<std::vector<std::uint16_t>>& records,
                        const std::vector<bool>& mask) {
  if (!Has(ctx, Ctx::kEditAction) || !ctx.SameConfiguration(run.configuration)) return false;
  run.transferMask.assign(ctx.CommandCount(), true);
  std::size_t next = 0;
  for (std::size_t i = 0; i < run.transferMask.size() && i < mask.size() && next < records.size(); ++i) {
    if (!mask[i]) continue;
    const std::vector<std::uint16_t>& edited = records[next++];
    if (edited == ctx.records[i]) continue;
    if (!WriteDataWords(ctx, CStringA(ctx.variableNames[i]), edited)) {
      run.End(ctx);
      return false;
    }
    // A notice inside the write may reread records; a box may have let the host close.
    if (!ctx.SameConfiguration(run.configuration)) return false;
    run.transferMask[i] = false;
  }
  ctx.busy = 0;
  run.written = true;
  return true;
}

std::vector<bool> CommandMask(std::size_t commands, std::initializer_list<std::size_t> set) {
  std::vector<bool> mask(commands, false);
  for (std::size_t i : set)
    if (i < commands) mask[i] = true;
  return mask;
}

std::vector<bool> CommandBitOfVariable(const Ctx& ctx, const char* name) {
  const std::int32_t command = ctx.FindCommandByVariable(name);
  if (command < 0) return std::vector<bool>(ctx.CommandCount(), false);
  return CommandMask(ctx.CommandCount(), {static_cast<std::size_t>(command)});
}
