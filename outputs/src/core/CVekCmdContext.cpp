/*
 * Takes one machine's configuration from run to close. A run reads the host's lists and limits,
 * parses the command table, opens the report and analyses the commands. A save repeats the
 * analysis and calls WriteMachineInt when it finds errors, and a close analyses once more unless
 * the failed bit is already set, then drops the per-command data. The state word blocks a second
 * run or close while one is under way. The serial, raised by every drop, tells a step that let a
 * message box open whether its commands are still there.
 */
#include "core/CVekCmdContext.h"

#include <algorithm>

#include "check/CommandAnalysis.h"
#include "config/CommandTable.h"
#include "outputs_strings.h"
#include "platform/msgbox.h"
#include "platform/wnd.h"
#include "report/CVekReport.h"
#include "runtime/strings.h"

namespace {

constexpr std::int32_t kAskedAccessLevel = 5;

// The user values of the dialogs' list masks, in the order they are read.
const char* const kListValues[] = {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL",
                                   "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC"};
constexpr std::size_t kRequiredLists = 5;  // the first five must be set

struct LimitValue {
  const char* name;
  std::uint32_t fallback;  // kept when the host lacks the value
};
// Entry k is stored in limits[k], so the order must stay that of CommandLimit: entry 3,
// MAX_CMDPREL, lands in limits[kMaxCmdPrel].
constexpr LimitValue kLimitValues[kCommandLimitCount] = {
    {"MIN_CMDNREL", 0},  {"MAX_CMDNREL", 65535}, {"MIN_CMDPREL", 10}, {"MAX_CMDPREL", 10000},
    {"MIN_CMDPSFT", 10}, {"MAX_CMDPSFT", 1000},  {"MIN_CMDPPIT", 10}, {"MAX_CMDPPIT", 1000},
    {"MIN_CMDAREL", 1},  {"MAX_CMDAREL", 8},     {"MIN_CMDSREL", 1},  {"MAX_CMDSREL", 8},
};

bool Named(const CStringA& stored, const char* name) { return name && stored == name; }

// An absent name ("") or identifier (-1) stands for no item and matches none.
std::int32_t FindName(const NameArray& names, const char* name) {
  if (!name || !*name) return -1;
  // When two commands carry the same name, the lower index is returned.
  auto it = std::find(names.begin(), names.end(), CStringA(name));
  return it == names.end() ? -1 : static_cast<std::int32_t>(it - names.begin());
}

// The unsigned comparison makes a negative level fail: -1 becomes 4294967295, which is above any
// limit asked for here. A failed read also counts as no access.
bool AccessLevelAtMost(MachineContext& ctx, std::uint32_t highest) {
  std::int32_t level = kAskedAccessLevel;
  return ReadAccessLevel(ctx, level) && static_cast<std::uint32_t>(level) <= highest;
}

}  // namespace

CVekCmdContext::CVekCmdContext(CPluginAppBase* application, std::int32_t machineNumber)
    : MachineContext(application, machineNumber) {}

// Defined here because deleting the report needs the complete CVekReport type, which the header
// only declares.
CVekCmdContext::~CVekCmdContext() { DestroyReportWindows(); }

void CVekCmdContext::DestroyReportWindows() {
  if (!report) return;
  report->DestroyWindow();
  report.reset();
}

int CVekCmdContext::ReadHostLists() {
  DestroyReportWindows();
  FetchMachineTitle(*this);
  accessLevel4 = AccessLevelAtMost(*this, 4);
  accessOk = AccessLevelAtMost(*this, 5);
  // With the pilots back at -1, BindPhaseMapPilot takes the next command it is given for a new
  // pilot and copies its map and state. An index kept from the last run could suppress that copy.
  mpcCommand = mpdCommand = syn1Command = syn2Command = -1;
  globalStatus = kGlobalNotChecked;
  liveSyncPending = 0;
  syncErrorBits = 0;
  throttlePair = negAsync1 = negAsync2 = 0;
  camDelay.fill(0);
  camDoubleIntake1 = camDoubleIntake2 = camDoubleExhaust1 = camDoubleExhaust2 = 0;

  std::uint32_t* lists[] = {&listSel, &listSxc, &listSyc, &listPil, &listPid, &listRme, &listRxc, &listRyc};
  // Each mask is zeroed before it is read, so one the host lacks counts as unset in the final test
  // instead of keeping the value of an earlier run.
  for (std::size_t k = 0; k < std::size(lists); ++k) {
    *lists[k] = 0;
    ReadUserValue(*this, kListValues[k], *lists[k]);
  }
  for (std::size_t k = 0; k < kCommandLimitCount; ++k) {
    limits[k] = kLimitValues[k].fallback;
    ReadUserValue(*this, kLimitValues[k].name, limits[k]);
  }
  hostMaxSyncPulses = limits[kMaxCmdSrel];
  hostMinSyncPulses = limits[kMinCmdSrel];
  // The last three masks, listRme, listRxc and listRyc, may stay 0 without failing the run.
  return std::all_of(lists, lists + kRequiredLists, [](const std::uint32_t* list) { return *list != 0; });
}

void CVekCmdContext::RunConfiguration(const char* name) {
  if (state & (kConfigured | kLoading)) return;
  // A plain assignment, not an OR: it also clears the failed bit and any echo or edit bits left
  // from an earlier configuration.
  state = kLoading;
  suspendBits = 0;
  runName = name ? name : "";
  if (!ReadHostLists() || !ParseCommandsTable(*this, runName)) return FailRun();
  state = kConfigured;
  // Creating the report may show a box during which the host closes the configuration. The
  // analysis is then skipped, as its records are gone.
  std::uint32_t serial = Serial();
  CreateReport(CommandCount());
  if (SameConfiguration(serial)) AnalyseCommands(*this);
}

// The loading bit stays set while the box is open, so a run requested meanwhile returns at once. A
// close is ignored too, because the configured bit is not set. Only the failed bit is left for
// SaveQuery to find.
void CVekCmdContext::FailRun() {
  state = kFailed | kLoading;
  AfxMessageBox(GetMachineTitle(*this) + L"\n" + LoadResString(strings::kMajorError), MB_ICONERROR | MB_OK);
  NotifyActionFinished(*this, runName);
  state &= ~kLoading;
}

// The report reads its command names, which may show a box; a configuration closed meanwhile
// keeps the window it has (none) rather than this one.
void CVekCmdContext::CreateReport(std::size_t commands) {
  std::uint32_t serial = Serial();
  CString title = LoadResString(strings::kReportTitle) + L" " + machineTitle;
  auto window = std::make_unique<kestun::CVekReport>(AfxGetMainWnd(), this, title, commands);
  window->Create(kestun::CVekReport::IDD);
  if (!SameConfiguration(serial)) {
    window->DestroyWindow();
    return;
  }
  // The old window goes through DestroyWindow first; moving the new pointer straight in would
  // delete the old object without that call.
  DestroyReportWindows();
  report = std::move(window);
}

// Acts only on the name that was run, and a null name matches nothing. The configured bit is
// cleared before the analysis, so a close arriving while the analysis shows a box returns at the
// first test and the records are dropped once.
void CVekCmdContext::CloseConfiguration(const char* name) {
  if (!Named(runName, name) || !Configured()) return;
  state = (state & ~kConfigured) | kLoading;
  if (!(state & kFailed) && !IsConfigurationUsable()) state |= kFailed;
  DestroyReportWindows();
  DropCommands();
  state &= ~kLoading;
  // An edit action that waited for the transfers of the records just dropped has nothing left
  // to wait for: their reports name no command any more, so it ends now.
  if (awaitingTransfers) {
    awaitingTransfers = false;
    NotifyActionFinished(*this);
  }
}

// The per-command vectors share one index, so they are emptied together. The limits, list masks,
// pilots and runName are kept. Raising the serial makes SameConfiguration false for every pass
// that took its serial earlier.
void CVekCmdContext::DropCommands() {
  configEntries.clear();
  descriptors.clear();
  records.clear();
  checkedRecords.clear();
  status.clear();
  variableIds.clear();
  for (NameArray* names :
       {&variableNames, &map1Names, &map2Names, &map1CompanionNames, &map2CompanionNames, &settingsNames})
    names->clear();
  map1Ids.clear();
  map2Ids.clear();
  map1CompanionIds.clear();
  map2CompanionIds.clear();
  CodeUseMap.clear();
  transferMask.clear();
  ++configSerial;
}

// A configured machine is analysed again. One whose run failed has no commands to analyse, so its
// report shows the general error instead. With neither bit set nothing happens.
void CVekCmdContext::SaveQuery(const char* name) {
  if (!Named(runName, name)) return;
  if (Configured()) {
    std::uint32_t serial = Serial();
    int usable = IsConfigurationUsable();
    // Closed while the analysis showed a box: the close has judged the configuration.
    if (!SameConfiguration(serial)) usable = !(state & kFailed);
    else if (report) report->UpdateVisibility();
    if (!usable) WriteMachineInt(*this);
  } else if (state & kFailed) {
    if (report) {
      report->UpdateVisibility();
    } else {
      // CreateReport leaves no report when the configuration changed during the creation of the
      // window, hence the second test.
      CreateReport(0);
      if (report) report->SetMessage(-1, LoadResString(strings::kMajorError));
    }
    WriteMachineInt(*this);
  }
}

// Commands not yet checked (-2) do not count as errors: statuses 1, 1, -2 with global status 1
// give 1, while statuses 1, 0 give 0. With no commands the global status alone decides, and there
// both 0 and -1 mean errors.
int CVekCmdContext::IsConfigurationUsable() {
  AnalyseCommands(*this);
  bool commandsUsable = std::none_of(status.begin(), status.end(),
                                     [](std::int32_t s) { return s == kHasErrors || s == kUnknownForm; });
  return commandsUsable && globalStatus != kHasErrors && globalStatus != kGlobalErrors ? 1 : 0;
}

// A missing word reads as 0, so a caller cannot tell it from a stored 0.
std::uint16_t CVekCmdContext::RecordWord(std::size_t i, std::size_t w) const {
  return i < records.size() && w < records[i].size() ? records[i][w] : 0;
}

bool CVekCmdContext::IsValidCommand(std::size_t i) const {
  return i < status.size() && status[i] == kValid && i < records.size() && records[i].size() >= kRecordWords;
}

// An index outside the table gives -1, the same number as kUnknownForm.
std::int32_t CVekCmdContext::GetCommandStatus(std::int32_t i) const {
  return i >= 0 && static_cast<std::size_t>(i) < status.size() ? status[static_cast<std::size_t>(i)] : -1;
}

CStringA CVekCmdContext::GetCommandVariableName(std::int32_t i) const {
  return i >= 0 && static_cast<std::size_t>(i) < variableNames.size() ? variableNames[static_cast<std::size_t>(i)]
                                                                        : CStringA();
}

std::int32_t CVekCmdContext::FindCommandByVariable(const char* name) const { return FindName(variableNames, name); }
std::int32_t CVekCmdContext::FindCommandByMap1(const char* name) const { return FindName(map1Names, name); }
std::int32_t CVekCmdContext::FindCommandByMap2(const char* name) const { return FindName(map2Names, name); }
std::int32_t CVekCmdContext::FindCommandBySettingsItem(const char* name) const { return FindName(settingsNames, name); }

// The id -1 is refused before the search, so it cannot match a command whose companion is itself
// stored as -1.
std::int32_t CVekCmdContext::FindCommandByMap1Companion(std::int32_t id) const {
  if (id == -1) return -1;
  auto it = std::find(map1CompanionIds.begin(), map1CompanionIds.end(), id);
  return it == map1CompanionIds.end() ? -1 : static_cast<std::int32_t>(it - map1CompanionIds.begin());
}
