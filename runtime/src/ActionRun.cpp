/*
 * Ends an action at the host, finds the item an action works on and shows errors under the
 * machine's title.
 */
#include "runtime/ActionRun.h"

#include "platform/msgbox.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

void ActionRun::End(MachineContext& ctx) {
  // The flag is set before the host is called, so a repeated or nested End sends no second notice.
  if (ended_) return;
  ended_ = true;
  NotifyActionFinished(ctx, name);
}

void ShowMachineMessage(MachineContext& ctx, std::uint32_t messageId) {
  AfxMessageBox(GetMachineTitle(ctx) + L"\n" + LoadResString(messageId), MB_ICONERROR | MB_OK);
}

bool FindActionTarget(MachineContext& ctx, const CStringA& action, CStringA& target) {
  if (ReadActionText(ctx, action, target) && VariableExists(ctx, target)) return true;
  // Falls back to what follows the first underscore: "SET_MAP_A" gives "MAP_A".
  const int separator = action.Find('_');
  if (separator < 0) return false;
  target = action.Mid(separator + 1);
  return VariableExists(ctx, target) != 0;
}

void ReportTransferError(MachineContext& ctx, const char* item) {
  // A copy, so the name ended below stays the same even if the context changes while the message
  // box is open.
  const CStringA action = ctx.actionName;
  std::int32_t code = 0;
  // An unreadable code ends the action without the transmission message; code 0 returns and leaves
  // the action running.
  if (!ReadErrorCode(ctx, item, code)) return NotifyActionFinished(ctx, action);
  if (code == 0) return;
  CString hostText;
  ReadErrorText(ctx, item, hostText);
  CString message = GetMachineTitle(ctx) + L"\n" + LoadResString(strings::kFinalTransmissionError) + L"\n";
  if (!hostText.IsEmpty()) message += hostText + L"\n";
  AfxMessageBox(message + LoadResString(strings::kActionAborted), MB_ICONERROR | MB_OK);
  NotifyActionFinished(ctx, action);
}
