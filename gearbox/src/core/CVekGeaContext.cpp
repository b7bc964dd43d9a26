/*
 * Keeps one machine's gearbox configuration in step with the host. A run reads the access levels,
 * the candidate lists and the descriptor, then creates the report, analyses the inputs and
 * commands maps and checks the gearbox; a close drops the tables again. In between, a notice for
 * one of the stored maps rereads it and leads to a new check, at once or after the running action,
 * unless the check itself wrote the map. The state word steers this: its bits block nested runs,
 * mark own writes and let live values through only during the setting action.
 */
#include "core/CVekGeaContext.h"

#include "config/GearboxCheck.h"
#include "config/GearboxDescriptor.h"
#include "config/GearboxReport.h"
#include "config/MapAnalysis.h"
#include "core/GearboxActions.h"
#include "paddle/CVekCalGpdDialog.h"
#include "platform/msgbox.h"
#include "restricted/CVekCliGpdDialog.h"
#include "runtime/CVekReport.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"
#include "setup/CVekGeaSetupDialog.h"

namespace {

// The user values that hold the list-membership masks of the scale-input candidates.
const char* const kListValues[] = {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL",
                                   "VALUSER_LSTPID"};
constexpr std::int32_t kAskedAccessLevel = 5;

bool Named(const CStringA& variable, const char* name) { return name && variable == name; }

}  // namespace

CVekGeaContext::CVekGeaContext(CPluginAppBase* application, std::int32_t machineNumber)
    : MachineContext(application, machineNumber) {
  // These arrays have no initialiser in the class, so their elements would otherwise start
  // indeterminate; -1 matches the start value of valveTestId.
  roleId.fill(-1);
  calculatedSourceId.fill(-1);
  speedId.fill(-1);
}

CVekGeaContext::~CVekGeaContext() { DestroyReport(*this); }

void CVekGeaContext::DestroyReportWindows() { DestroyReport(*this); }

int CVekGeaContext::ReadHostLists() {
  DestroyReportWindows();
  FetchMachineTitle(*this);
  std::int32_t level = kAskedAccessLevel;
  // The unsigned comparison also rejects negative levels: -1 becomes 4294967295. Level 5 passes
  // here but fails the test for accessLevel4.
  accessOk = ReadAccessLevel(*this, level) && static_cast<std::uint32_t>(level) <= 5;
  // The first call may have changed level, so it is preset again.
  level = kAskedAccessLevel;
  accessLevel4 = ReadAccessLevel(*this, level) && static_cast<std::uint32_t>(level) <= 4;
  inputsOk = commandsOk = 0;
  lastValidMap.clear();
  configState = kNotInUse;
  std::uint32_t* lists[] = {&listSel, &listSxc, &listSyc, &listPil, &listPid};
  bool all = true;
  for (std::size_t k = 0; k < std::size(lists); ++k) {
    *lists[k] = 0;
    ReadUserValue(*this, kListValues[k], *lists[k]);
    // The loop goes on after an empty mask, so no list keeps its value from an earlier run; a
    // single zero still fails the run.
    all = all && *lists[k] != 0;
  }
  return all;
}

void CVekGeaContext::RunConfiguration(const char* name) {
  if (stateWord & (state::kConfigured | state::kLoading)) return;
  // Assigning the whole word also clears what an earlier run left, such as kUnusableAtClose or a
  // deferred check.
  stateWord = state::kLoading;
  runName = name ? name : "";
  if (!ReadHostLists() || !ReadDescriptor(*this, runName)) return FailRun();
  stateWord = state::kConfigured;
  CreateReport(*this);
  inputsOk = AnalyseInputsMap(*this);
  commandsOk = AnalyseCommandsMap(*this);
  CheckGearboxConfig(*this);
}

// Nothing half-read stays: the configuration is unusable until the next run.
void CVekGeaContext::FailRun() {
  // kLoading stays set while the message box pumps messages, so a run arriving meanwhile returns
  // at once. Afterwards 0x005 becomes 0x001, the bit Save looks for.
  stateWord = state::kUnusableAtClose | state::kLoading;
  DropTables();
  AfxMessageBox(GetMachineTitle(*this) + L"\n" + LoadResString(strings::kMajorError), MB_ICONERROR | MB_OK);
  NotifyActionFinished(*this, runName);
  stateWord &= ~state::kLoading;
}

// lastValidMap is left alone here; ReadHostLists clears it at the next run.
void CVekGeaContext::DropTables() {
  enableList.clear();
  gearboxMap.clear();
  inputsMap.clear();
  commandsMap.clear();
}

void CVekGeaContext::CloseConfiguration(const char* name) {
  if (!Named(runName, name) || !Configured()) return;
  stateWord = (stateWord & ~state::kConfigured) | state::kLoading;
  // configState outlives the tables, but Save consults it only while configured, so the verdict
  // moves into the state word. With kHasErrors, 0x002 becomes 0x004, then 0x005, and ends as
  // 0x001.
  if (!(stateWord & state::kUnusableAtClose) && Unusable()) stateWord |= state::kUnusableAtClose;
  DestroyReportWindows();
  DropTables();
  stateWord &= ~state::kLoading;
}

int CVekGeaContext::ReloadGearboxMap() { return ReadDataWords(*this, gearboxMapName, gearboxMap); }
int CVekGeaContext::ReloadInputsMap() { return ReadDataWords(*this, inputsMapName, inputsMap); }
int CVekGeaContext::ReloadCommandsMap() { return ReadDataWords(*this, commandsMapName, commandsMap); }

bool CVekGeaContext::NoticeApplies(const CStringA& mapName, const char* name) {
  if (!Configured() || !Named(mapName, name)) return false;
  std::int32_t valid = 0;
  // A failed read and a value of 0 both drop the notice.
  return ReadItemValue(*this, mapName, valid) && valid != 0;
}

void CVekGeaContext::CheckOrDefer() {
  // One bit stands for any number of notices, so a burst during an action costs one check when the
  // action's end export runs.
  if (actionInProgress == 1) stateWord |= state::kCheckDeferred;
  else CheckGearboxConfig(*this);
}

void CVekGeaContext::OnGearboxMapChanged(const char* name) {
  if (!NoticeApplies(gearboxMapName, name)) return;
  // Inside the check's own write the notice is its echo: the map is reloaded, not checked again.
  if (stateWord & state::kOwnGearboxWrite) {
    ReloadGearboxMap();
    return;
  }
  if (ReloadGearboxMap()) CheckOrDefer();
}

void CVekGeaContext::OnInputsMapChanged(const char* name) {
  if (!NoticeApplies(inputsMapName, name) || !ReloadInputsMap()) return;
  // The analysis is not deferred with the check, so inputsOk is current even while an action runs.
  inputsOk = AnalyseInputsMap(*this);
  CheckOrDefer();
}

void CVekGeaContext::OnCommandsMapChanged(const char* name) {
  if (!NoticeApplies(commandsMapName, name) || !ReloadCommandsMap()) return;
  commandsOk = AnalyseCommandsMap(*this);
  CheckOrDefer();
}

void CVekGeaContext::OnDownshiftMapChanged(const char* name) {
  // The context stores only this map's name, not its words, so there is nothing to reload before
  // the check.
  if (!Configured() || !Named(downshiftSpeedMapName, name)) return;
  if (stateWord & state::kIgnoreDownshiftNotice) {
    stateWord &= ~state::kIgnoreDownshiftNotice;  // the echo of the check's own write
    return;
  }
  CheckOrDefer();
}

void CVekGeaContext::OnLiveValueChanged(const CStringA& variable, std::int32_t& value, const char* name) {
  if ((stateWord & state::kSettingAction) && Named(variable, name)) ReadDataInt(*this, variable, value);
}

// The machine answers the paddle-shift recorder's valve commands in the valve test variable.
void CVekGeaContext::OnValveTestChanged(const char* name) {
  if (!(stateWord & state::kSettingAction) || !Named(valveTestName, name)) return;
  ReadDataInt(*this, valveTestName, valveTestValue);
  // The full-rights dialog is refreshed only while its recorder is open; otherwise the restricted
  // one gets the refresh, if it is open.
  if (calGpd && calGpd->recorder) calGpd->RefreshValveButtons();
  else if (cliGpd) cliGpd->RefreshValveButtons();
}

// Ticks and the loss of the connection concern only the gear recorders of the set-up dialogs,
// which exist only while the setting action runs.
bool CVekGeaContext::RecordingMayRun(const char* name) const {
  return (stateWord & state::kSettingAction) && Named(actionName, name);
}

void CVekGeaContext::OnHostTimer(const char* name) {
  if (!RecordingMayRun(name)) return;
  // The list leaves out closed dialogs, so only the recorder needs a null test.
  for (CVekGeaSetupDialog* dialog : OpenSetupDialogs(*this))
    if (dialog->recorder) dialog->recorder->OnHostTick();
}

void CVekGeaContext::OnDisconnected(const char* name) {
  if (!RecordingMayRun(name)) return;
  for (CVekGeaSetupDialog* dialog : OpenSetupDialogs(*this)) dialog->AbortRecording();
}
