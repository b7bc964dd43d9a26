// The Kestun plug-in's state for one machine: the command table read by the run, each command's
// descriptor, record, names and identifiers, what the last analysis found, the limits the host
// hands out, the phase-map pilots and the state word of run, close and notices.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/CmdTextEntry.h"
#include "platform/cstring.h"
#include "runtime/host_access.h"
#include "runtime/machine_context.h"

namespace kestun {
class CVekReport;
}
// The edit actions' dialogs, which the host's cancel may end while they run.
class CVekCalAffDialog;
class CVekCalMapDialog;
class CVekCalMotDialog;
class CVekCalCtoDialog;

// The parameter limits the catalogue hands out, in the order the host's user values are read.
enum CommandLimit : std::size_t {
  kMinCmdNrel,
  kMaxCmdNrel,
  kMinCmdPrel,
  kMaxCmdPrel,
  kMinCmdPsft,
  kMaxCmdPsft,
  kMinCmdPpit,
  kMaxCmdPpit,
  kMinCmdArel,
  kMaxCmdArel,
  kMinCmdSrel,
  kMaxCmdSrel,
  kCommandLimitCount
};

// Command table header words 6..11: durations in microseconds, currents in milliamperes.
struct PeakHoldLimitSet {
  std::uint32_t maxPeakDuration = 0;
  std::uint32_t minPeakDuration = 0;
  std::uint32_t maxPeakCurrent = 0;
  std::uint32_t maxHoldCurrent = 0;
  std::uint32_t minCurrent = 0;
  std::uint32_t currentStep = 0;  // 0: no multiple is required
};

// The outcome of a command's last check.
enum CommandStatus : std::int32_t { kNotChecked = -2, kUnknownForm = -1, kHasErrors = 0, kValid = 1 };
// The outcome of the last cross-command checks.
enum GlobalStatus : std::int32_t { kGlobalNotChecked = -2, kGlobalErrors = -1, kGlobalConsistent = 1 };

class CVekCmdContext : public MachineContext {
 public:
  // Machines numbered 8 and above get the live work: sends after own writes, reconciliation.
  static constexpr std::int32_t kFirstLiveMachine = 8;

  // State word bits.
  static constexpr std::uint32_t kFailed = 0x001;
  static constexpr std::uint32_t kConfigured = 0x002;
  static constexpr std::uint32_t kLoading = 0x004;
  static constexpr std::uint32_t kAnalysisDeferred = 0x008;
  static constexpr std::uint32_t kEditAction = 0x010;
  static constexpr std::uint32_t kResetWanted = 0x020;
  static constexpr std::uint32_t kOwnMpcWrite = 0x040;  // the next MAP_PHASE_MPC side notice is an echo
  static constexpr std::uint32_t kOwnMpdWrite = 0x080;
  static constexpr std::uint32_t kOwnRecordWrite = 0x100;

  CVekCmdContext(CPluginAppBase* application, std::int32_t machineNumber);
  ~CVekCmdContext() override;

  void DestroyReportWindows() override;

  // The run, close and save exports.
  void RunConfiguration(const char* name);
  void CloseConfiguration(const char* name);
  void SaveQuery(const char* name);

  // Destroys the report, reads the title, the access level, the list masks and the limits;
  // 1 when the five list masks the dialogs need are all set.
  int ReadHostLists();
  // Analyses the configuration; 1 unless a command or the cross-command checks found errors.
  int IsConfigurationUsable();

  bool Configured() const { return (state & kConfigured) != 0; }
  std::size_t CommandCount() const { return records.size(); }

  // A pass over the configuration keeps the serial it began with: a close or a new run while
  // one of its message boxes is open changes it, and the pass must then stop.
  std::uint32_t Serial() const { return configSerial; }
  bool SameConfiguration(std::uint32_t serial) const { return serial == configSerial; }

  // Word w of command i's current record, 0 when the record lacks it.
  std::uint16_t RecordWord(std::size_t i, std::size_t w) const;
  // Command i passed its last check and its record still holds every word.
  bool IsValidCommand(std::size_t i) const;

  std::int32_t GetCommandStatus(std::int32_t i) const;
  CStringA GetCommandVariableName(std::int32_t i) const;
  std::int32_t FindCommandByVariable(const char* name) const;
  std::int32_t FindCommandByMap1(const char* name) const;
  std::int32_t FindCommandByMap2(const char* name) const;
  std::int32_t FindCommandBySettingsItem(const char* name) const;
  std::int32_t FindCommandByMap1Companion(std::int32_t id) const;

  std::int32_t accessLevel4 = 0;
  std::int32_t liveSyncPending = 0;
  std::uint32_t listRme = 0, listRxc = 0, listRyc = 0;  // beside the base's listSel .. listPid
  std::array<std::uint32_t, kCommandLimitCount> limits{};
  std::uint32_t hostMaxSyncPulses = 0;  // MAX_CMDSREL and MIN_CMDSREL as the host gives them
  std::uint32_t hostMinSyncPulses = 0;
  PeakHoldLimitSet PeakHoldLimits;
  std::int32_t currentCommand = -1;
  std::int32_t busy = 0;
  std::uint32_t state = 0;
  std::uint32_t suspendBits = 0;
  std::vector<bool> transferMask;  // per command: it needs no transfer (edit actions)
  // The running edit action has sent its records and counts the reports of their transfers.
  bool awaitingTransfers = false;
  std::uint32_t syncErrorBits = 0;
  std::int32_t mpcCommand = -1, mpdCommand = -1;
  std::int32_t syn1Command = -1, syn2Command = -1;
  std::int32_t throttlePair = 0, negAsync1 = 0, negAsync2 = 0;
  std::array<std::int32_t, 4> camDelay{};  // intake bank 1, intake bank 2, exhaust bank 1, exhaust bank 2
  std::int32_t camDoubleIntake1 = 0, camDoubleIntake2 = 0, camDoubleExhaust1 = 0, camDoubleExhaust2 = 0;
  CStringA runName;
  CStringA summaryName, sensorHeaderName, banksHeaderName, engineHeaderName;
  CStringA phaseMapMpc = "MAP_PHASE_MPC", phaseMapMpd = "MAP_PHASE_MPD";
  CVekCalAffDialog* settingsDialog = nullptr;
  CVekCalMapDialog* mapDialog = nullptr;
  CVekCalMotDialog* motorMapDialog = nullptr;
  CVekCalCtoDialog* revCounterDialog = nullptr;
  std::unique_ptr<kestun::CVekReport> report;
  std::vector<std::int32_t> map1Ids, map2Ids, map1CompanionIds, map2CompanionIds;
  std::vector<std::int32_t> status;
  std::vector<std::uint16_t> vlmWords;
  std::int32_t banksHeaderValue = 0, engineHeaderValue = 0;
  std::int32_t globalStatus = kGlobalNotChecked;
  std::vector<std::vector<std::int32_t>> descriptors;
  std::vector<std::vector<std::uint16_t>> records;
  std::vector<std::vector<std::uint16_t>> checkedRecords;
  std::vector<std::int32_t> variableIds;
  NameArray variableNames, map1Names, map2Names, map1CompanionNames, map2CompanionNames, settingsNames;
  std::map<std::int32_t, std::int32_t> CodeUseMap;
  std::vector<std::uint16_t> sensorHeaderWords;
  std::vector<std::unique_ptr<CmdTextEntry>> configEntries;

  // Empties every per-command vector, array and map and deletes the configuration text.
  void DropCommands();

 private:
  void FailRun();
  void CreateReport(std::size_t commands);

  std::uint32_t configSerial = 0;
};
