#include "core/CVekEtaContext.h"

#include <memory>

#include "configuration/CVekCalEtaDialog.h"
#include "display_strings.h"
#include "platform/msgbox.h"
#include "runtime/ActionRun.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"
#include "tuning/CVekCalLstDialog.h"

namespace {

constexpr std::int32_t kTable = 1;
constexpr std::int32_t kClassOne = 1;

// A user value, 0 when the host has none or answers it in another form.
std::int32_t ListMask(MachineContext& ctx, const char* name) {
  std::int32_t mask = 0;
  ReadUserValue(ctx, name, mask);
  return mask;
}

// The window of one action, the innermost of its kind while its modal loop runs. A begin of the
// same action while it is open runs a second window over it; once that has closed, the context
// takes back the window beneath, its action's name and its mark (which the host's cancel of the
// second may have cleared) before the second action ends, so that the host's cancel of the second
// leaves the first open and its own cancel closes it. Each action ends once, under its own name.
template <class Dialog>
void RunActionDialog(CVekEtaContext& ctx, std::int32_t flag, Dialog*& innermost, std::uint32_t captionId) {
  ActionRun run(ctx.actionName);
  const CString caption = LoadResString(captionId) + L" " + GetMachineTitle(ctx);
  RunActionModal(innermost, std::make_unique<Dialog>(AfxGetMainWnd(), &ctx, caption), run);
  if (innermost) ctx.MarkRunning(flag, innermost->run->name);
  run.End(ctx);
}

// The host's cancel of the action of that flag and name: its window closes, its mark is cleared.
template <class Dialog>
void CancelAction(CVekEtaContext& ctx, std::int32_t flag, Dialog* innermost, const char* action) {
  if (!action || ctx.actionName != action || !(ctx.actionFlags & flag)) return;
  if (innermost) innermost->EndDialog(IDCANCEL);
  ctx.actionFlags &= ~flag;
}

}  // namespace

bool CVekEtaContext::MayStart(std::int32_t ownFlag, const char* action) {
  if (!(actionFlags & (action::kDisplay | action::kList))) return true;
  AfxMessageBox(GetMachineTitle(*this) + L"\n" + LoadResString(strings::kActionRunning), MB_ICONERROR | MB_OK);
  // The same action still marked running starts again under the new name.
  if (actionFlags & ownFlag) return true;
  NotifyActionFinished(*this, action);
  return false;
}

// The start's reads may show a message, during which the host may begin the same action again
// and see it end: the start then marks its own action again before its window opens, so that it
// ends under its own name and the host's cancel of it reaches its window.
void CVekEtaContext::OpenConfigurationDisplay(const char* action) {
  if (!MayStart(action::kDisplay, action)) return;
  const CStringA name = action ? action : "";
  MarkRunning(action::kDisplay, name);
  ReadHostLists();
  ReadConfigTable(listSen, sensorTable);
  ReadConfigTable(listCmd, commandTable);
  MarkRunning(action::kDisplay, name);
  RunConfigurationDisplay();
}

void CVekEtaContext::OpenTuningList(const char* action) {
  if (!MayStart(action::kList, action)) return;
  const CStringA name = action ? action : "";
  MarkRunning(action::kList, name);
  ReadHostLists();
  MarkRunning(action::kList, name);
  RunTuningList();
}

void CVekEtaContext::MarkRunning(std::int32_t ownFlag, const CStringA& name) {
  actionFlags = ownFlag;
  actionName = name;
}

void CVekEtaContext::ReadHostLists() {
  FetchMachineTitle(*this);
  listSel = static_cast<std::uint32_t>(ListMask(*this, "VALUSER_LSTSEL"));
  listSen = ListMask(*this, "VALUSER_LSTSEN");
  listCmd = ListMask(*this, "VALUSER_LSTCMD");
}

// Emptied at each start, so that a table of an earlier start is never shown.
void CVekEtaContext::ReadConfigTable(std::int32_t mask, std::vector<std::uint16_t>& table) {
  table.clear();
  const CStringA name = FindConfigTable(mask);
  if (!name.IsEmpty() && GetVariableAccess(*this, name) == kClassOne) ReadDataWords(*this, name, table);
}

CStringA CVekEtaContext::FindConfigTable(std::int32_t mask) {
  if (mask == 0) return CStringA();
  NameArray names;
  ReadNameList(*this, names);
  for (const CStringA& name : names) {
    std::int32_t kind = -1, flag = 0, listMask = 0;
    if (!ReadVariableKind(*this, name, kind) || kind != kTable) continue;
    if (!ReadItemInt40012(*this, name, flag) || !flag) continue;
    if (!ReadItemInt40010(*this, name, flag) || !flag) continue;
    if (ReadItemListMask(*this, name, listMask) && (listMask & mask)) return name;
  }
  return CStringA();
}

void CVekEtaContext::RunConfigurationDisplay() {
  RunActionDialog(*this, action::kDisplay, displayDialog, strings::kConfigurationCaption);
}

void CVekEtaContext::RunTuningList() { RunActionDialog(*this, action::kList, listDialog, strings::kTuningCaption); }

void CVekEtaContext::CancelConfigurationDisplay(const char* action) {
  CancelAction(*this, action::kDisplay, displayDialog, action);
}

void CVekEtaContext::CancelTuningList(const char* action) { CancelAction(*this, action::kList, listDialog, action); }
