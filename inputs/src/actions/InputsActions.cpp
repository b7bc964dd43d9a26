#include "actions/InputsActions.h"

#include <memory>
#include <utility>

#include "action_strings.h"
#include "checks/HomogeneityCheck.h"
#include "checks/MapChecks.h"
#include "configuration/CVekCalSenDialog.h"
#include "core/CVekSenContext.h"
#include "mapscale/CVekCalInvDialog.h"
#include "mapscale/CVekCalModDialog.h"
#include "platform/msgbox.h"
#include "runtime/ActionRun.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

namespace {

bool Has(const CVekSenContext& ctx, std::uint32_t bits) { return (ctx.stateWord & bits) != 0; }
bool Named(const CStringA& item, const char* name) { return name && item == name; }
constexpr std::int32_t kMapNotChecked = -2;  // an average check result

// The common begin: false when the action may not run, which has then been ended. A begin of the
// action that is already marked running (no cancel since its last begin) starts it again under
// the new name; the host may cancel the running action while the refusal is shown.
bool MayBegin(CVekSenContext& ctx, const char* name, std::uint32_t runningBit) {
  if (!ctx.Configured()) {
    ShowMachineMessage(ctx, strings::kMajorError);
    NotifyActionFinished(ctx, name);
    return false;
  }
  if (Has(ctx, state::kBusy)) {
    ShowMachineMessage(ctx, strings::kActionRunning);
    if (!Has(ctx, runningBit)) {
      NotifyActionFinished(ctx, name);
      return false;
    }
  }
  ctx.stateWord |= runningBit;
  ctx.actionName = name ? name : "";
  return true;
}

// The refusal of a dialog on the ECU inputs table, 0 when it may open. A dialog copies the table
// the context holds, which must hold every record.
std::uint32_t TableRefusal(const CVekSenContext& ctx) {
  if (ctx.tableState == kNotChecked) return strings::kNotReceived;
  if (ctx.tableState == kUnknownFormat || ctx.ecuTable.size() != ecu::TableWords(ctx.Count()))
    return strings::kTableFormatUnknown;
  return 0;
}

std::uint32_t InvRefusal(CVekSenContext& ctx, std::size_t i) {
  if (std::uint32_t refusal = TableRefusal(ctx)) return refusal;
  if (ctx.tableState != kConsistent) return strings::kErrorsRemain;
  // Speed channels, and the input channels of masks 0x8, 0x28 and 0x18.
  constexpr std::uint32_t kLinesScaleChannels = 0xC8;
  return (ctx.ChannelMaskOf(ctx.Record(i)) & kLinesScaleChannels) ? 0 : strings::kNoLinesScale;
}

CString Caption(CVekSenContext& ctx, const CStringA& item) {
  CStringA label;
  ReadItemLabel(ctx, item, label);
  return CString(label) + L" " + GetMachineTitle(ctx);
}

// After OK: an item the dialog wrote goes to a connected machine numbered 8 or more, and the
// action waits for the end of its transfer; otherwise it ends now. The host's end of a transfer
// names the context's action, so an action begun before it (its dialog under a second one) does
// not wait.
void SendChanges(CVekSenContext& ctx, ActionRun& run, std::uint32_t changedBit, const CStringA& item) {
  std::int32_t connection = -1;
  if (Has(ctx, changedBit) && ctx.RealMachine() && ReadMachineState(ctx, connection) && connection != -1 &&
      TriggerItem(ctx, item) && ctx.actionName == run.name)
    return;
  run.End(ctx);
}

// The dialog runs as the innermost of its chain; the action ends once, under its own name.
template <class Dialog>
void RunActionDialog(CVekSenContext& ctx, ActionRun& run, Dialog*& chain, std::unique_ptr<Dialog> dialog,
                     std::uint32_t runningBit, std::uint32_t changedBit, const CStringA& item) {
  const INT_PTR result = RunActionModal(chain, std::move(dialog), run);
  if (result == IDOK && Has(ctx, runningBit)) return SendChanges(ctx, run, changedBit, item);
  run.End(ctx);
}

void RunSetDialog(CVekSenContext& ctx, ActionRun& run) {
  const CString caption = LoadResString(strings::kConfigurationCaption) + L" " + GetMachineTitle(ctx);
  const CStringA table = ctx.ecuTableName;
  RunActionDialog(ctx, run, ctx.setDialog,
                  std::make_unique<CVekCalSenDialog>(AfxGetMainWnd(), &ctx, caption, ctx.ecuTable),
                  state::kSetRunning, state::kSetTableChanged, table);
}

void RunInvDialog(CVekSenContext& ctx, ActionRun& run, std::size_t i) {
  const CStringA table = ctx.ecuTableName;
  RunActionDialog(ctx, run, ctx.invDialog,
                  std::make_unique<CVekCalInvDialog>(AfxGetMainWnd(), &ctx, Caption(ctx, ctx.measurements[i].mapName),
                                                     ctx.ecuTable, i),
                  state::kInvRunning, state::kInvTableChanged, table);
}

// The dialog keeps its own measurement; while it is open the notices of its block wait for the
// cancel, also when a dialog begun over it has closed.
void RunModDialog(CVekSenContext& ctx, ActionRun& run, std::size_t i) {
  const CStringA block = ctx.measurements[i].blockName;
  const CString caption = Caption(ctx, block);
  const INT_PTR result =
      RunActionModal(ctx.modDialog, std::make_unique<CVekCalModDialog>(AfxGetMainWnd(), &ctx, caption, i), run);
  if (ctx.modDialog && Has(ctx, state::kModRunning))
    ctx.modMeasurement = static_cast<std::int32_t>(ctx.modDialog->measurement);
  if (result == IDOK && Has(ctx, state::kModRunning)) return SendChanges(ctx, run, state::kModBlockChanged, block);
  run.End(ctx);
}

// The check of the ECU inputs table that notices deferred while the action ran; a closed
// configuration has nothing left to check.
void RunDeferredInputsCheck(CVekSenContext& ctx) {
  while (Has(ctx, state::kCheckDeferred)) {
    ctx.stateWord &= ~state::kCheckDeferred;
    if (ctx.Configured()) CheckInputsConfiguration(ctx);
  }
}

void CheckAverageMapOf(CVekSenContext& ctx, std::int32_t i) {
  if (ctx.Configured() && i >= 0 && static_cast<std::size_t>(i) < ctx.Count())
    CheckAverageMap(ctx, static_cast<std::size_t>(i));
}

template <class Dialog>
void CloseChain(Dialog* innermost) {
  ForEachOpenDialog(innermost, [](Dialog& open) { open.EndDialog(IDCANCEL); });
}

// The item whose transfer ends the running average map action.
bool IsEditedBlock(const CVekSenContext& ctx, const char* name) {
  const std::int32_t i = ctx.lastModMeasurement;
  return Has(ctx, state::kModRunning) && i >= 0 && static_cast<std::size_t>(i) < ctx.Count() &&
         Named(ctx.measurements[static_cast<std::size_t>(i)].blockName, name);
}

}  // namespace

void BeginSetAction(CVekSenContext& ctx, const char* name) {
  if (!MayBegin(ctx, name, state::kSetRunning)) return;
  ctx.actionRunning = 1;
  ActionRun run(ctx.actionName);
  if (std::uint32_t refusal = TableRefusal(ctx)) {
    ShowMachineMessage(ctx, refusal);
    return run.End(ctx);
  }
  RunSetDialog(ctx, run);  // also on a table with errors: the dialog is where they are corrected
}

void BeginInvAction(CVekSenContext& ctx, const char* name) {
  if (!MayBegin(ctx, name, state::kInvRunning)) return;
  ActionRun run(ctx.actionName);
  CStringA target;
  if (!FindActionTarget(ctx, ctx.actionName, target)) return run.End(ctx);
  const int i = ctx.IndexOfConversionMap(target);
  ctx.invMeasurement = i;
  if (i < 0 || !(ctx.MeasurementRoleFlags(i) & role::kLinesScale)) return run.End(ctx);
  ctx.actionRunning = 1;
  if (std::uint32_t refusal = InvRefusal(ctx, static_cast<std::size_t>(i))) {
    ShowMachineMessage(ctx, refusal);
    return run.End(ctx);
  }
  RunInvDialog(ctx, run, static_cast<std::size_t>(i));
}

void BeginModAction(CVekSenContext& ctx, const char* name) {
  if (!MayBegin(ctx, name, state::kModRunning)) return;
  ActionRun run(ctx.actionName);
  CStringA target;
  if (!FindActionTarget(ctx, ctx.actionName, target)) return run.End(ctx);
  const int i = ctx.IndexOfAverageMap(target);
  ctx.lastModMeasurement = ctx.modMeasurement = i;
  if (i < 0) return run.End(ctx);
  const Measurement& m = ctx.measurements[static_cast<std::size_t>(i)];
  if (m.averageResult == kMapNotChecked) {
    CStringA label;
    CString text = GetMachineTitle(ctx) + L"\n";
    if (ReadItemLabel(ctx, CStringA(m.blockName), label)) text += CString(label) + L"\n";
    AfxMessageBox(text + LoadResString(strings::kNotReceived), MB_ICONERROR | MB_OK);
    return run.End(ctx);
  }
  RunModDialog(ctx, run, static_cast<std::size_t>(i));
}

void CancelSetAction(CVekSenContext& ctx, const char* name) {
  if (!Has(ctx, state::kSetRunning) || !Named(ctx.actionName, name)) return;
  CloseChain(ctx.setDialog);
  RunDeferredInputsCheck(ctx);
  ctx.stateWord &= ~state::kSetBits;
  ctx.actionRunning = 0;
}

void CancelInvAction(CVekSenContext& ctx, const char* name) {
  if (!Has(ctx, state::kInvRunning) || !Named(ctx.actionName, name)) return;
  CloseChain(ctx.invDialog);
  RunDeferredInputsCheck(ctx);
  ctx.stateWord &= ~state::kInvBits;
  ctx.actionRunning = 0;
}

// The blocks whose notices waited: the last begun action's, and those of the dialogs still open.
void CancelModAction(CVekSenContext& ctx, const char* name) {
  if (!Has(ctx, state::kModRunning) || !Named(ctx.actionName, name)) return;
  std::vector<std::int32_t> edited{ctx.lastModMeasurement};
  ForEachOpenDialog(ctx.modDialog, [&edited](CVekCalModDialog& open) {
    const auto measurement = static_cast<std::int32_t>(open.measurement);
    if (measurement != edited.front()) edited.push_back(measurement);
    open.EndDialog(IDCANCEL);
  });
  while (Has(ctx, state::kModCheckDeferred)) {
    ctx.stateWord &= ~state::kModCheckDeferred;
    for (std::int32_t i : edited) CheckAverageMapOf(ctx, i);
  }
  ctx.stateWord &= ~state::kModBits;
  ctx.modMeasurement = -1;
}

void EndTableTransfer(CVekSenContext& ctx, std::uint32_t runningBit, const char* name) {
  if (Has(ctx, runningBit) && Named(ctx.ecuTableName, name)) NotifyActionFinished(ctx);
}

void ReportTableTransferError(CVekSenContext& ctx, std::uint32_t runningBit, const char* name) {
  if (Has(ctx, runningBit) && Named(ctx.ecuTableName, name)) ReportTransferError(ctx, name);
}

void EndBlockTransfer(CVekSenContext& ctx, const char* name) {
  if (IsEditedBlock(ctx, name)) NotifyActionFinished(ctx);
}

void ReportBlockTransferError(CVekSenContext& ctx, const char* name) {
  if (IsEditedBlock(ctx, name)) ReportTransferError(ctx, name);
}

// The write is no own write: the host's notice of the table rereads and checks it, later when it
// comes while the dialog may still commit.
bool CommitSetTable(CVekSenContext& ctx, const Words& edited, ActionRun& run) {
  if (!Has(ctx, state::kSetRunning)) return false;
  bool written = false;
  if (edited != ctx.ecuTable) {
    if (!WriteDataWords(ctx, CStringA(ctx.ecuTableName), edited)) {
      run.End(ctx);
      return false;
    }
    ctx.referenceTable = edited;
    ctx.stateWord |= state::kSetTableChanged;
    written = true;
  }
  ctx.actionRunning = 0;
  return written;
}

bool CommitInvTable(CVekSenContext& ctx, std::size_t measurement, std::int32_t scaleInput, ActionRun& run) {
  if (!Has(ctx, state::kInvRunning)) return false;
  EditedTable table(ctx.ecuTable, ctx.Count());
  bool written = false;
  if (table.Record(measurement).Present()) {
    table.SetPair(measurement, ecu::kInputLow, scaleInput);
    if (table.Table() != ctx.ecuTable) {
      if (!WriteDataWords(ctx, CStringA(ctx.ecuTableName), table.Table())) {
        run.End(ctx);
        return false;
      }
      ctx.referenceTable = table.Table();
      ctx.stateWord |= state::kInvTableChanged;
      written = true;
    }
  }
  ctx.actionRunning = 0;
  return written;
}

bool CommitModBlock(CVekSenContext& ctx, std::size_t measurement, const Words& block, ActionRun& run) {
  if (!Has(ctx, state::kModRunning) || measurement >= ctx.Count()) return false;
  const Measurement& m = ctx.measurements[measurement];
  if (block == m.blockData) return false;
  if (!WriteDataWords(ctx, CStringA(m.blockName), block)) {
    run.End(ctx);
    return false;
  }
  ctx.stateWord |= state::kModBlockChanged;
  return true;
}

void CloseActionDialogs(CVekSenContext& ctx) {
  CloseChain(ctx.setDialog);
  CloseChain(ctx.invDialog);
  CloseChain(ctx.modDialog);
}
