#include "core/GearboxActions.h"

#include <memory>
#include <utility>

#include "config/GearboxCheck.h"
#include "core/CVekGeaContext.h"
#include "mapscale/CVekCalMapDialog.h"
#include "paddle/CVekCalGpdDialog.h"
#include "platform/msgbox.h"
#include "potentiometer/CVekCalGeaDialog.h"
#include "ratio/CVekCalGstDialog.h"
#include "restricted/CVekCliGeaDialog.h"
#include "restricted/CVekCliGpdDialog.h"
#include "runtime/ActionRun.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"
#include "runtime/type_codes.h"
#include "setup_strings.h"

namespace {

constexpr std::uint32_t kSetResetBits = state::kCheckDeferred | state::kSettingAction | state::kResetWanted |
                                        state::kActionWrote;
constexpr std::uint32_t kEchResetBits = state::kCheckDeferred | state::kResetWanted | state::kActionWrote |
                                        state::kScaleAction;

bool Has(const CVekGeaContext& ctx, std::uint32_t bits) { return (ctx.stateWord & bits) != 0; }

// The set-up dialog a gearbox and the user's rights call for: a speed-ratio gearbox has one dialog
// for all rights, the others a full-rights and a restricted one.
enum class SetupKind { SpeedRatio, FullPaddleShift, FullPotentiometer, RestrictedPaddleShift, RestrictedPotentiometer };

SetupKind ChooseSetup(const CVekGeaContext& ctx, bool fullRights) {
  if (!(ctx.roleKind[kGearPosition] & ~kKindBySpeedRatio)) return SetupKind::SpeedRatio;
  const bool paddles = ctx.roleActive[kPaddleA] && ctx.roleActive[kPaddleB];
  if (fullRights) return paddles ? SetupKind::FullPaddleShift : SetupKind::FullPotentiometer;
  return paddles ? SetupKind::RestrictedPaddleShift : SetupKind::RestrictedPotentiometer;
}

// After OK: a map the dialog wrote goes to the machine, and the action waits for the end of the
// transfer; otherwise it ends now. The end of a transfer ends the action of the context's name, so
// an action begun before it (its dialog under a second one) does not wait. No gearbox change asks
// for a machine reset. An action whose write failed has ended: the map an earlier begin of it
// wrote is not sent again.
void AskMachineReset(CVekGeaContext& ctx, ActionRun& run) {
  if (run.Ended()) return;
  std::int32_t connection = -1;
  if (Has(ctx, state::kActionWrote) && ctx.machine >= CVekGeaContext::kFirstRealMachine &&
      ReadMachineState(ctx, connection) && connection != -1 && TriggerItem(ctx, ctx.gearboxMapName) &&
      ctx.actionName == run.name)
    return;
  run.End(ctx);
}

// The context points at the dialog while it runs and then again at the one open before it. The
// action ends once, under its own name, unless OK has sent the map to the machine.
template <class Dialog>
void RunActionDialog(CVekGeaContext& ctx, ActionRun& run, Dialog*& slot, std::unique_ptr<Dialog> dialog,
                    std::uint32_t actionBit) {
  const INT_PTR result = RunActionModal(slot, std::move(dialog), run);
  if (result == IDOK && Has(ctx, actionBit)) return AskMachineReset(ctx, run);
  run.End(ctx);
}

void RunSettingDialog(CVekGeaContext& ctx, ActionRun& run) {
  std::int32_t right = 0;
  const bool fullRights = ReadActionRight(ctx, run.name, right) && right != 0;
  const CString title = LoadResString(strings::kGearboxSetting) + L" " + GetMachineTitle(ctx);
  switch (ChooseSetup(ctx, fullRights)) {
    case SetupKind::FullPotentiometer:
      return RunActionDialog(ctx, run, ctx.calGea,
                             std::make_unique<CVekCalGeaDialog>(AfxGetMainWnd(), &ctx, title, ctx.gearboxMap),
                             state::kSettingAction);
    case SetupKind::FullPaddleShift:
      return RunActionDialog(ctx, run, ctx.calGpd,
                             std::make_unique<CVekCalGpdDialog>(AfxGetMainWnd(), &ctx, title, ctx.gearboxMap),
                             state::kSettingAction);
    case SetupKind::SpeedRatio:
      return RunActionDialog(ctx, run, ctx.calGst,
                             std::make_unique<CVekCalGstDialog>(AfxGetMainWnd(), &ctx, title, ctx.gearboxMap, right),
                             state::kSettingAction);
    case SetupKind::RestrictedPaddleShift:
      return RunActionDialog(ctx, run, ctx.cliGpd,
                             std::make_unique<CVekCliGpdDialog>(AfxGetMainWnd(), &ctx, title, ctx.gearboxMap),
                             state::kSettingAction);
    case SetupKind::RestrictedPotentiometer:
      return RunActionDialog(ctx, run, ctx.cliGea,
                             std::make_unique<CVekCliGeaDialog>(AfxGetMainWnd(), &ctx, title, ctx.gearboxMap),
                             state::kSettingAction);
  }
}

// The message that refuses the setting, 0 when it may run.
std::uint32_t SettingRefusal(CVekGeaContext& ctx) {
  if (!ctx.commandsOk || !ctx.inputsOk || GetVariableAccess(ctx, ctx.gearboxMapName, 1) == 0)
    return strings::kNotReceived;
  if (ctx.configState == kUnknownFormat && !ctx.accessOk) return strings::kMajorError;
  const std::uint32_t position = ctx.roleKind[kGearPosition];
  bool anySpeed = false;
  for (std::int32_t active : ctx.speedActive) anySpeed = anySpeed || active;
  if ((position & kKindBySpeedRatio) && !anySpeed) return strings::kNoSpeedInput;
  const bool a = ctx.roleActive[kPaddleA] != 0, b = ctx.roleActive[kPaddleB] != 0;
  if (ctx.roleActive[kGearPosition] && (position & ~kKindBySpeedRatio) && ((a != b) || (a && b && !ctx.paddleCommands)))
    return strings::kPaddlesIncomplete;
  return 0;
}

void StartSetting(CVekGeaContext& ctx) {
  ActionRun run(ctx.actionName);
  if (std::uint32_t refusal = SettingRefusal(ctx)) {
    ShowMachineMessage(ctx, refusal);
    return run.End(ctx);
  }
  RunSettingDialog(ctx, run);
}

void StartSetAction(CVekGeaContext& ctx, const char* name) {
  ctx.stateWord |= state::kSettingAction;
  ctx.actionName = name;
  ctx.actionInProgress = 1;
  StartSetting(ctx);
}

void RunMapDialog(CVekGeaContext& ctx, ActionRun& run) {
  CStringA label;
  ReadItemTitle(ctx, ctx.scaleMapName[ctx.selectedMap], label);
  const CString title = CString(label) + L" " + GetMachineTitle(ctx);
  RunActionDialog(ctx, run, ctx.mapDialog,
                  std::make_unique<CVekCalMapDialog>(AfxGetMainWnd(), &ctx, title, ctx.gearboxMap),
                  state::kScaleAction);
}

void StartMapSetting(CVekGeaContext& ctx) {
  ActionRun run(ctx.actionName);
  if (ctx.configState == kValid) return RunMapDialog(ctx, run);
  ShowMachineMessage(ctx, ctx.configState == kNotInUse ? strings::kNotReceived : strings::kFormatUnknown);
  run.End(ctx);
}

std::int32_t ScaleMapIndex(const CVekGeaContext& ctx, const CStringA& target) {
  for (std::int32_t map = 0; map < kScaleMapCount; ++map)
    if (ctx.scaleMapName[static_cast<std::size_t>(map)] == target) return map;
  return -1;
}

// The checks that change notices deferred while the action ran.
void RunDeferredChecks(CVekGeaContext& ctx) {
  while (Has(ctx, state::kCheckDeferred)) {
    ctx.stateWord &= ~state::kCheckDeferred;
    CheckGearboxConfig(ctx);
  }
}

}  // namespace

std::vector<CVekGeaSetupDialog*> OpenSetupDialogs(const CVekGeaContext& ctx) {
  std::vector<CVekGeaSetupDialog*> open;
  if (ctx.calGpd) open.push_back(ctx.calGpd);
  if (ctx.cliGpd) open.push_back(ctx.cliGpd);
  if (ctx.calGea) open.push_back(ctx.calGea);
  if (ctx.cliGea) open.push_back(ctx.cliGea);
  if (ctx.calGst) open.push_back(ctx.calGst);
  return open;
}

void BeginSetAction(CVekGeaContext& ctx, const char* name) {
  if (!Has(ctx, state::kConfigured)) {
    ShowMachineMessage(ctx, strings::kMajorError);
    NotifyActionFinished(ctx, name);
    return;
  }
  if (!Has(ctx, state::kSettingAction | state::kScaleAction)) return StartSetAction(ctx, name);
  ShowMachineMessage(ctx, strings::kActionRunning);
  // The host may have ended the running action while the message was shown.
  if (Has(ctx, state::kSettingAction)) StartSetAction(ctx, name);  // a second dialog over the first
  else NotifyActionFinished(ctx, name);
}

// Every set-up dialog still open closes, its recorder first, so that what the user sees closes.
void EndSetAction(CVekGeaContext& ctx, const char* name) {
  if (!Has(ctx, state::kSettingAction) || ctx.actionName != name) return;
  for (CVekGeaSetupDialog* dialog : OpenSetupDialogs(ctx))
    ForEachOpenDialog(dialog, [](CVekGeaSetupDialog& open) {
      open.CloseRecorder();
      open.EndDialog(IDCANCEL);
    });
  RunDeferredChecks(ctx);
  ctx.stateWord &= ~kSetResetBits;
  ctx.actionInProgress = 0;
}

void TransferDoneSet(CVekGeaContext& ctx, std::uint32_t actionBit, const char* name) {
  if (Has(ctx, actionBit) && ctx.gearboxMapName == name) NotifyActionFinished(ctx);
}

void TransferErrorSet(CVekGeaContext& ctx, std::uint32_t actionBit, const char* name) {
  if (Has(ctx, actionBit) && ctx.gearboxMapName == name) ReportTransferError(ctx, name);
}

void BeginEchAction(CVekGeaContext& ctx, const char* name) {
  if (!Has(ctx, state::kConfigured)) {
    ShowMachineMessage(ctx, strings::kMajorError);
    NotifyActionFinished(ctx, name);
    return;
  }
  if (Has(ctx, state::kSettingAction | state::kScaleAction)) {
    ShowMachineMessage(ctx, strings::kActionRunning);
    // Only the scale-input action itself starts again, under the new name.
    if (!Has(ctx, state::kScaleAction)) return NotifyActionFinished(ctx, name);
  }
  ctx.stateWord |= state::kScaleAction;
  ctx.actionName = name;
  CStringA target;
  if (!FindActionTarget(ctx, ctx.actionName, target)) return NotifyActionFinished(ctx);
  ctx.selectedMap = ScaleMapIndex(ctx, target);
  if (ctx.selectedMap < 0) return NotifyActionFinished(ctx);
  ctx.actionInProgress = 1;
  StartMapSetting(ctx);
}

void ApplyMapChange(CVekGeaContext& ctx, const std::vector<std::uint16_t>& edited, ActionRun& run) {
  if (!Has(ctx, state::kScaleAction)) return;
  if (edited != ctx.gearboxMap) {
    if (!WriteDataWords(ctx, ctx.gearboxMapName, edited)) return run.End(ctx);
    ctx.stateWord |= state::kActionWrote;
  }
  ctx.actionInProgress = 0;
}

void EndEchAction(CVekGeaContext& ctx, const char* name) {
  if (!Has(ctx, state::kScaleAction) || ctx.actionName != name) return;
  ForEachOpenDialog(ctx.mapDialog, [](CVekCalMapDialog& open) { open.EndDialog(IDCANCEL); });
  RunDeferredChecks(ctx);
  ctx.stateWord &= ~kEchResetBits;
  ctx.actionInProgress = 0;
}
