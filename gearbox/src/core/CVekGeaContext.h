// The Dralen plug-in's state for one machine: the host variables that describe the gearbox, the
// gearbox configuration map and the inputs and commands maps it depends on, what their analysis
// found, the outcome of the last check and the state word of run, close and actions.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/EnableList.h"
#include "platform/cstring.h"
#include "runtime/machine_context.h"

class CVekReport;
// The set-up and scale-input dialogs; the context points at the one whose DoModal runs.
class CVekCalGpdDialog;
class CVekCliGpdDialog;
class CVekCalGeaDialog;
class CVekCliGeaDialog;
class CVekCalGstDialog;
class CVekCalMapDialog;

// The role inputs of descriptor words 5..11, in that order.
enum Role : int {
  kGearPosition,        // potentiometer, calculated input or position by speed ratio
  kGearSwitch,          // lever switch
  kPaddleA,
  kPaddleB,
  kRoleInput5,          // kept, read by no rule
  kUpshiftRequest,      // automatic upshift request switch
  kCompressorPressure,
  kRoleCount
};
// The speed inputs of descriptor words 14..18, in the order of the option bits 0x0004..0x0040.
enum SpeedInput : int { kVehicleSpeed, kLeftFront, kRightFront, kLeftRear, kRightRear, kSpeedCount };
// The scale-input maps of descriptor words 25..30 (the index is the scale-input action's map).
enum ScaleMap : int {
  kUpshiftTimeMap,
  kDownshiftTimeMap,
  kIgnitionAdvanceMap,
  kIgnitionSlopeMap,
  kThrottlePositionMap,
  kInjectionCutoffMap,
  kScaleMapCount
};

// State word bits.
namespace state {
constexpr std::uint32_t kUnusableAtClose = 0x001;
constexpr std::uint32_t kConfigured = 0x002;
constexpr std::uint32_t kLoading = 0x004;
constexpr std::uint32_t kCheckDeferred = 0x008;
constexpr std::uint32_t kSettingAction = 0x010;
constexpr std::uint32_t kResetWanted = 0x020;
constexpr std::uint32_t kActionWrote = 0x040;
constexpr std::uint32_t kScaleAction = 0x080;
constexpr std::uint32_t kOwnGearboxWrite = 0x100;    // the change notice inside the write only reloads
constexpr std::uint32_t kIgnoreDownshiftNotice = 0x200;
}  // namespace state

// The outcome of the last check.
enum ConfigState : std::int32_t { kNotInUse = -2, kUnknownFormat = -1, kHasErrors = 0, kValid = 1 };

class CVekGeaContext : public MachineContext {
 public:
  // Machines numbered below 8 convert older layouts, replace unusable maps and send nothing.
  static constexpr std::int32_t kFirstRealMachine = 8;

  CVekGeaContext(CPluginAppBase* application, std::int32_t machineNumber);
  ~CVekGeaContext() override;

  void DestroyReportWindows() override;

  // The exports.
  void RunConfiguration(const char* name);
  void CloseConfiguration(const char* name);
  void OnGearboxMapChanged(const char* name);
  void OnInputsMapChanged(const char* name);
  void OnCommandsMapChanged(const char* name);
  void OnDownshiftMapChanged(const char* name);
  void OnLiveValueChanged(const CStringA& variable, std::int32_t& value, const char* name);
  void OnValveTestChanged(const char* name);
  void OnHostTimer(const char* name);
  void OnDisconnected(const char* name);

  // Reread one map by its stored name; 0 (reported) when the read fails.
  int ReloadGearboxMap();
  int ReloadInputsMap();
  int ReloadCommandsMap();

  bool Configured() const { return (stateWord & state::kConfigured) != 0; }
  bool Unusable() const { return configState == kUnknownFormat || configState == kHasErrors; }

  std::int32_t accessLevel4 = 0;
  std::int32_t inputsOk = 0, commandsOk = 0;
  std::array<std::int32_t, kRoleCount> roleActive{};
  std::int32_t throttleCommand = 0;   // motorised throttle (codes 10248, 10249)
  std::int32_t paddleCommands = 0;    // both paddle valves (4106 and 4107)
  std::int32_t compressorCommand = 0; // code 4108
  std::array<std::int32_t, kSpeedCount> speedActive{};
  std::int32_t actionInProgress = 0;
  std::int32_t selectedMap = -1;
  std::uint32_t stateWord = 0;
  std::int32_t maxGears = 0;
  std::uint32_t optionBits = 0;        // the bits of map word 16 the machine supports
  std::uint32_t paddleOptionMask = 0;  // the bits of map word 22 that may be set
  std::array<std::uint32_t, kRoleCount> roleKind{};
  std::int32_t valveTestValue = 0;
  std::int32_t positionLevel = 0, vehicleSpeed = 0, leftFrontSpeed = 0, rightFrontSpeed = 0, leftRearSpeed = 0,
               rightRearSpeed = 0, engineSpeed = 0;
  std::array<std::int32_t, kRoleCount> roleId;
  std::int32_t valveTestId = -1;
  std::array<std::int32_t, kRoleCount> calculatedSourceId;
  std::array<std::int32_t, kSpeedCount> speedId;

  CStringA runName;
  CStringA inputsMapName, commandsMapName, gearboxMapName;
  std::array<CStringA, kRoleCount> roleName;
  CStringA valveTestName;
  std::array<CStringA, kRoleCount> calculatedSourceName;
  CStringA positionLevelName, vehicleSpeedName, leftFrontName, rightFrontName, leftRearName, rightRearName,
      engineSpeedName;
  std::array<CStringA, kScaleMapCount> scaleMapName;  // empty for users above access level 5
  CStringA downshiftSpeedMapName;

  CVekCalGpdDialog* calGpd = nullptr;
  CVekCliGpdDialog* cliGpd = nullptr;
  CVekCalGeaDialog* calGea = nullptr;
  CVekCliGeaDialog* cliGea = nullptr;
  CVekCalGstDialog* calGst = nullptr;
  CVekCalMapDialog* mapDialog = nullptr;
  std::unique_ptr<CVekReport> report;  // the error configuration report window

  std::int32_t configState = kNotInUse;
  std::vector<std::uint16_t> gearboxMap;
  std::vector<std::uint16_t> lastValidMap;  // last current-layout map with a gear count in range
  std::vector<std::uint16_t> inputsMap;
  std::vector<std::uint16_t> commandsMap;
  EnableList enableList;

 private:
  int ReadHostLists();
  void FailRun();
  void DropTables();
  // A change notice for that map: configured, the map's name, and the host says to act on it.
  bool NoticeApplies(const CStringA& mapName, const char* name);
  // The check that a change notice starts waits while an action runs.
  void CheckOrDefer();
  bool RecordingMayRun(const char* name) const;
};
