// The Plovar plug-in's state for one machine: the inputs configuration read from the host (the
// measurements, their maps, the channel types, the ECU inputs and mirror tables, the enable
// texts), the outcome of its checks, the three report windows and the state of the user actions.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/EcuRecord.h"
#include "config/EnableConfiguration.h"
#include "config/Measurement.h"
#include "platform/cstring.h"
#include "runtime/machine_context.h"

class CVekRepCnf;
class CVekRepCnv;
class CVekRepCnm;
// The dialogs of the running actions, so that the host's cancel can close them.
class CVekCalModDialog;
class CVekCalInvDialog;
class CVekCalSenDialog;

// State word bits.
namespace state {
constexpr std::uint32_t kFailed = 0x00001;        // could not be opened, or unusable when closed
constexpr std::uint32_t kConfigured = 0x00002;
constexpr std::uint32_t kOpening = 0x00004;       // opening or closing in progress
constexpr std::uint32_t kCheckDeferred = 0x00008; // the ECU inputs table changed during an action
constexpr std::uint32_t kOwnEcuWrite = 0x00010;   // swallow the next ECU inputs table notice
constexpr std::uint32_t kOwnMirrorWrite = 0x00020;
// The average map action (MOD).
constexpr std::uint32_t kModRunning = 0x00040;
constexpr std::uint32_t kModResetWanted = 0x00080;
constexpr std::uint32_t kModBlockChanged = 0x00100;
constexpr std::uint32_t kModCheckDeferred = 0x00200;  // its average block changed while it ran
constexpr std::uint32_t kModBits = 0x003C0;
// The inputs configuration action (SET).
constexpr std::uint32_t kSetRunning = 0x00400;
constexpr std::uint32_t kSetResetWanted = 0x00800;
constexpr std::uint32_t kSetTableChanged = 0x01000;
constexpr std::uint32_t kSetBits = 0x01C08;
// The conversion map action (INV).
constexpr std::uint32_t kInvRunning = 0x02000;
constexpr std::uint32_t kInvResetWanted = 0x04000;
constexpr std::uint32_t kInvTableChanged = 0x08000;
constexpr std::uint32_t kInvBits = 0x0E008;
constexpr std::uint32_t kBusy = kModRunning | kSetRunning | kInvRunning;
constexpr std::uint32_t kWritingSummary = 0x10000;  // an option-word notice only marks its send pending
}  // namespace state

// The outcome of the last homogeneity check of the ECU inputs table.
enum TableState : std::int32_t { kNotChecked = -2, kUnknownFormat = -1, kErrorsRemain = 0, kConsistent = 1 };

// The user values whose masks tell the lists a variable belongs to, in the order they are read.
enum ListMask : std::size_t {
  kLstSel, kLstSic, kLstSxc, kLstSyc, kLstPil, kLstPid, kLstRme, kLstRxc, kLstRyc, kLstAan, kLstArs, kLstAsp,
  kLstTex, kLstSwg, kLstSug, kLstSdg, kLstSng, kLstSag, kLstEth, kListCount
};
// An opening needs every list up to this one.
constexpr std::size_t kRequiredLists = kLstAsp + 1;

class CVekSenContext : public MachineContext {
 public:
  // Machines numbered below 8 send nothing to the machine and merge the tables they receive.
  static constexpr std::int32_t kFirstRealMachine = 8;

  CVekSenContext(CPluginAppBase* application, std::int32_t machineNumber);
  ~CVekSenContext() override;

  void DestroyReportWindows() override;

  // The run, close and save exports.
  void OpenConfiguration(const char* name);
  void CloseConfiguration(const char* name);
  void SaveRequest(const char* name);
  // Prepares a new opening; false when a list the configuration needs is not defined.
  bool ResetContext();
  // No unknown format and no error remain in the table or in a map.
  bool IsConfigurationUsable() const;

  bool Configured() const { return (stateWord & state::kConfigured) != 0; }
  bool RealMachine() const { return machine >= kFirstRealMachine; }
  std::size_t Count() const { return measurements.size(); }

  // Lookups: the first measurement in index order; -1 when there is none. The identifier -1 is
  // "none" and finds nothing.
  int IndexOfMeasurementId(std::int32_t id) const;
  int IndexOfMeasurementName(const char* name) const;
  int IndexOfConversionMap(const char* name) const;
  int IndexOfConversionMapId(std::int32_t id) const;
  int IndexOfAverageBlock(const char* name) const;
  int IndexOfAverageMap(const char* name) const;
  int IndexOfRawVariableId(std::int32_t id) const;
  int IndexOfChannelCode(std::uint16_t code) const;
  // 0 (or "") outside the lists.
  std::uint32_t ChannelTypeMask(int j) const;
  CStringA ChannelVariable(int j) const;
  std::uint32_t MeasurementRoleFlags(int i) const;

  // Measurement i's record of the context's ECU inputs table, and the channel type it names:
  // -1 (mask 0) for a code the channel-type table lacks or a record outside the table.
  EcuRecord Record(std::size_t i) const { return EcuRecord(ecuTable, Count(), i); }
  int ChannelOf(const EcuRecord& record) const;
  std::uint32_t ChannelMaskOf(const EcuRecord& record) const { return ChannelTypeMask(ChannelOf(record)); }

  // The variable's list mask has a bit of that list; false when the mask cannot be read.
  bool InList(const char* name, ListMask list);
  std::uint32_t List(ListMask list) const { return listMasks[list]; }

  // Rereads of one item into its slot; true on success.
  bool RereadInputsTable();
  bool RereadMirrorTable();
  bool RereadConversionMap(std::size_t i);
  bool RereadAverageBlock(std::size_t i);

  // Empties every list read from the inputs configuration.
  void DropConfiguration();

  std::int32_t level4 = 0;  // access level 4 or less; kept, read by nothing
  // accessOk, the base's, is the level-5 flag: access level 5 or less; conversion maps are read
  // only while it is set.
  std::array<std::uint32_t, kListCount> listMasks{};
  std::int32_t connectionSendPending = 0;
  std::int32_t optionSendPending = 0;
  std::uint32_t stateWord = 0;
  std::int32_t actionRunning = 0;  // the SET or INV dialog may still commit
  std::int32_t invMeasurement = -1;      // whose conversion map the INV action edits
  std::int32_t lastModMeasurement = -1;  // of the last MOD action
  std::int32_t modMeasurement = -1;      // of the running MOD action
  std::int32_t tableState = kNotChecked;
  std::size_t headerLength = 0;  // word index of the first ECU record
  std::int32_t teethLimit = 128;
  // The host's input frequency range: the range of the strategy panel's black-out and
  // short-circuit limits for a speed measurement whose role has no status texts.
  std::int32_t minInputFrequency = 0;
  std::int32_t maxInputFrequency = 0xFFFF;
  std::int32_t timeResolution = -1;  // 1, 0 or -1, chosen by the second enable text
  CStringA runName;
  CStringA ecuTableName, summaryTableName, optionWordName, mirrorTableName;
  Words ecuTable;
  Words referenceTable;  // the ECU inputs table when it last passed the format checks
  Words mirrorTable;
  Words mirrorImage;     // the mirror table as the partner variables give it
  std::vector<Measurement> measurements;
  std::vector<ChannelType> channelTypes;
  EnableEntries enableEntries, resolutionEntries;
  std::array<CStringA, 16> statusTextsA, statusTextsB;
  std::unique_ptr<CVekRepCnf> measurementReport;
  std::unique_ptr<CVekRepCnv> conversionReport;
  std::unique_ptr<CVekRepCnm> averageReport;
  CVekCalModDialog* modDialog = nullptr;
  CVekCalInvDialog* invDialog = nullptr;
  CVekCalSenDialog* setDialog = nullptr;
  // A calculation or transmission variable -> the measurement whose description shows its label.
  std::map<CStringA, int> textVariables;

 private:
  void FailOpening();
};
