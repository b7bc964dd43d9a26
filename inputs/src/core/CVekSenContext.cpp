/*
 * Carries one machine's inputs configuration from opening to close. An opening resets the state,
 * parses the inputs table and labels the channels; only when all of that succeeds are the reports
 * created and the checks run. The check results then decide whether the configuration counts as
 * usable when it is saved or closed. The state word guards this path: kConfigured marks a
 * configuration that is open, kOpening an opening or closing under way. The index lookups search
 * the lists in order, and the rereads refresh a single table or map in place.
 */
#include "core/CVekSenContext.h"

#include <algorithm>

#include "actions/InputsActions.h"
#include "checks/HomogeneityCheck.h"
#include "checks/MapChecks.h"
#include "config/ChannelLabels.h"
#include "config/InputsTable.h"
#include "inputs_strings.h"
#include "platform/msgbox.h"
#include "report/InputsReportWindows.h"
#include "report/InputsReports.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

namespace {

// In the order of ListMask, since ResetContext reads entry k into listMasks[k]; a new name needs
// its enumerator at the same position.
const char* const kListValues[kListCount] = {
    "VALUSER_LSTSEL", "VALUSER_LSTSIC", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL",
    "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC", "VALUSER_LSTAAN",
    "VALUSER_LSTARS", "VALUSER_LSTASP", "VALUSER_LSTTEX", "VALUSER_LSTSWG", "VALUSER_LSTSUG",
    "VALUSER_LSTSDG", "VALUSER_LSTSNG", "VALUSER_LSTSAG", "VALUSER_LSTETH"};
constexpr std::int32_t kAskedAccessLevel = 5;

// A null name matches nothing, not even an empty variable name.
bool Named(const CStringA& variable, const char* name) { return name && variable == name; }

// Access level of the user, asked anew: the level is at most `highest`.
std::int32_t AccessAtMost(CVekSenContext& ctx, std::uint32_t highest) {
  // The unsigned comparison also refuses negative levels: -1 becomes 0xFFFFFFFF, above any limit
  // used here. A failed read gives 0 too.
  std::int32_t level = kAskedAccessLevel;
  return ReadAccessLevel(ctx, level) && static_cast<std::uint32_t>(level) <= highest ? 1 : 0;
}

template <class Predicate>
int FirstIndex(const std::vector<Measurement>& measurements, Predicate matches) {
  auto found = std::find_if(measurements.begin(), measurements.end(), matches);
  return found == measurements.end() ? -1 : static_cast<int>(found - measurements.begin());
}

}  // namespace

CVekSenContext::CVekSenContext(CPluginAppBase* application, std::int32_t machineNumber)
    : MachineContext(application, machineNumber) {
  // The texts of each set have consecutive string ids, so text k is the base id plus k.
  for (std::size_t k = 0; k < statusTextsA.size(); ++k) {
    statusTextsA[k] = LoadResStringA(strings::kStatusTextsA + static_cast<std::uint32_t>(k));
    statusTextsB[k] = LoadResStringA(strings::kStatusTextsB + static_cast<std::uint32_t>(k));
  }
}

CVekSenContext::~CVekSenContext() { DestroyInputsReports(*this); }

void CVekSenContext::DestroyReportWindows() { DestroyInputsReports(*this); }

bool CVekSenContext::ResetContext() {
  DestroyInputsReports(*this);
  FetchMachineTitle(*this);
  level4 = AccessAtMost(*this, 4);
  accessOk = AccessAtMost(*this, 5);
  referenceTable.clear();
  mirrorImage.clear();
  tableState = kNotChecked;
  connectionSendPending = optionSendPending = 0;
  textVariables.clear();
  for (std::size_t k = 0; k < kListCount; ++k) {
    // The results of these reads are not tested, so each value gets its default first; 0 also
    // keeps a mask of the previous opening from lingering.
    listMasks[k] = 0;
    ReadUserValue(*this, kListValues[k], listMasks[k]);
  }
  // The scale-input candidates read these.
  listSel = listMasks[kLstSel];
  listSxc = listMasks[kLstSxc];
  listSyc = listMasks[kLstSyc];
  listPil = listMasks[kLstPil];
  listPid = listMasks[kLstPid];
  teethLimit = 128;
  ReadUserValue(*this, "NBMAX_DNTVIT", teethLimit);
  minInputFrequency = 0;
  ReadUserValue(*this, "MIN_INPFRQ", minInputFrequency);
  maxInputFrequency = 0xFFFF;
  ReadUserValue(*this, "MAX_INPFRQ", maxInputFrequency);
  // Only the first twelve lists, up to kLstAsp, must be non-zero; a later one may be 0 without
  // stopping the opening.
  return std::all_of(listMasks.begin(), listMasks.begin() + kRequiredLists, [](std::uint32_t m) { return m != 0; });
}

void CVekSenContext::OpenConfiguration(const char* name) {
  // An open configuration has to be closed before the next opening. kFailed alone does not block
  // one, and the assignment below drops it with all other bits.
  if (stateWord & (state::kConfigured | state::kOpening)) return;
  stateWord = state::kOpening;
  runName = name ? name : "";
  if (!ResetContext() || !ParseInputsTable(*this, runName) || !LabelNetworkChannels(*this) ||
      !LabelInputChannels(*this))
    return FailOpening();
  // Change notices are ignored until this bit is set, so it comes only after the lists are filled.
  stateWord = state::kConfigured;
  CreateInputsReports(*this);
  CheckInputsConfiguration(*this);
  CheckAllConversionMaps(*this);
  CheckAllAverageMaps(*this);
  WriteBackTable(*this);
}

// Nothing half-read stays: the configuration is unusable until the next opening.
void CVekSenContext::FailOpening() {
  // With kOpening set, an opening requested while the message box is up returns at once.
  // Afterwards kFailed remains, which permits a new opening and makes SaveRequest show the
  // unusable report.
  stateWord = state::kFailed | state::kOpening;
  DropConfiguration();
  AfxMessageBox(GetMachineTitle(*this) + L"\n" + LoadResString(strings::kMajorError), MB_ICONERROR | MB_OK);
  NotifyActionFinished(*this, runName);
  stateWord &= ~state::kOpening;
}

void CVekSenContext::CloseConfiguration(const char* name) {
  if (!Named(runName, name) || !Configured()) return;
  CloseActionDialogs(*this);  // they read what the close empties
  // kConfigured goes before the lists are emptied, so a change notice during the close finds
  // nothing to act on.
  stateWord = (stateWord & ~state::kConfigured) | state::kOpening;
  // This has to precede DropConfiguration: with no measurements left, a failed map would no longer
  // be found.
  if (!(stateWord & state::kFailed) && !IsConfigurationUsable()) stateWord |= state::kFailed;
  DestroyInputsReports(*this);
  DropConfiguration();
  stateWord &= ~state::kOpening;
}

void CVekSenContext::SaveRequest(const char* name) {
  if (!Named(runName, name)) return;
  if (Configured()) {
    // The reports are updated either way, but only an unusable configuration goes on to
    // WriteMachineInt, as does one that failed to open or was unusable when closed.
    bool usable = IsConfigurationUsable();
    UpdateInputsReports(*this);
    if (usable) return;
  } else if (stateWord & state::kFailed) {
    ShowUnusableReport(*this);
  } else {
    return;
  }
  WriteMachineInt(*this);
}

// A map result of 0 or -1 is a failure, but it counts only where the measurement has that map or
// block, that is, where its id is not -1. A table state of kNotChecked does not by itself make the
// configuration unusable.
bool CVekSenContext::IsConfigurationUsable() const {
  if (tableState == kUnknownFormat || tableState == kErrorsRemain) return false;
  auto failed = [](std::int32_t result) { return result == 0 || result == -1; };
  return std::none_of(measurements.begin(), measurements.end(), [&](const Measurement& m) {
    return (m.mapId != -1 && failed(m.conversionResult)) || (m.blockId != -1 && failed(m.averageResult));
  });
}

// Count() falls to 0 with the measurements, so the rereads by index then refuse every index. The
// ECU and mirror tables keep their words.
void CVekSenContext::DropConfiguration() {
  enableEntries.clear();
  resolutionEntries.clear();
  measurements.clear();
  channelTypes.clear();
}

int CVekSenContext::IndexOfMeasurementId(std::int32_t id) const {
  if (id == -1) return -1;
  return FirstIndex(measurements, [id](const Measurement& m) { return m.variableId == id; });
}

int CVekSenContext::IndexOfMeasurementName(const char* name) const {
  return FirstIndex(measurements, [name](const Measurement& m) { return Named(m.variableName, name); });
}

int CVekSenContext::IndexOfConversionMap(const char* name) const {
  return FirstIndex(measurements, [name](const Measurement& m) { return m.mapId != -1 && Named(m.mapName, name); });
}

int CVekSenContext::IndexOfConversionMapId(std::int32_t id) const {
  // Measurements without a map hold mapId -1, so without this test the search for "none" would
  // return the first of them.
  if (id == -1) return -1;
  return FirstIndex(measurements, [id](const Measurement& m) { return m.mapId == id; });
}

int CVekSenContext::IndexOfAverageBlock(const char* name) const {
  return FirstIndex(measurements, [name](const Measurement& m) { return m.blockId != -1 && Named(m.blockName, name); });
}

int CVekSenContext::IndexOfAverageMap(const char* name) const {
  // Here an empty name, not an id, marks a missing map, so an empty argument finds nothing.
  return FirstIndex(measurements, [name](const Measurement& m) {
    return !m.averageMapName.IsEmpty() && Named(m.averageMapName, name);
  });
}

int CVekSenContext::IndexOfRawVariableId(std::int32_t id) const {
  if (id == -1) return -1;
  return FirstIndex(measurements, [id](const Measurement& m) { return m.rawId == id; });
}

int CVekSenContext::IndexOfChannelCode(std::uint16_t code) const {
  auto found =
      std::find_if(channelTypes.begin(), channelTypes.end(), [code](const ChannelType& t) { return t.code == code; });
  return found == channelTypes.end() ? -1 : static_cast<int>(found - channelTypes.begin());
}

// The -1 of a failed lookup is out of range and gives 0, which lets ChannelMaskOf pass on
// ChannelOf's result untested.
std::uint32_t CVekSenContext::ChannelTypeMask(int j) const {
  return j >= 0 && static_cast<std::size_t>(j) < channelTypes.size() ? channelTypes[static_cast<std::size_t>(j)].mask
                                                                     : 0;
}

CStringA CVekSenContext::ChannelVariable(int j) const {
  return j >= 0 && static_cast<std::size_t>(j) < channelTypes.size() ? channelTypes[static_cast<std::size_t>(j)].variableName
                                                                      : CStringA();
}

std::uint32_t CVekSenContext::MeasurementRoleFlags(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < measurements.size() ? measurements[static_cast<std::size_t>(i)].roles
                                                                     : 0;
}

int CVekSenContext::ChannelOf(const EcuRecord& record) const {
  std::optional<std::uint16_t> code = record.ChannelCode();
  return code ? IndexOfChannelCode(*code) : -1;
}

bool CVekSenContext::InList(const char* name, ListMask list) {
  std::int32_t mask = 0;
  // One common bit is enough: an item mask of 6 is in a list of mask 4 but not in one of mask 8. A
  // list whose mask is 0 contains no variable.
  return ReadItemListMask(*this, name, mask) && (static_cast<std::uint32_t>(mask) & listMasks[list]) != 0;
}

bool CVekSenContext::RereadInputsTable() { return ReadDataWords(*this, ecuTableName, ecuTable) != 0; }
bool CVekSenContext::RereadMirrorTable() { return ReadDataWords(*this, mirrorTableName, mirrorTable) != 0; }

bool CVekSenContext::RereadConversionMap(std::size_t i) {
  // The bound is tested first because the arguments of the read already index measurements.
  return i < Count() && ReadDataWords(*this, measurements[i].mapName, measurements[i].mapData) != 0;
}

bool CVekSenContext::RereadAverageBlock(std::size_t i) {
  return i < Count() && ReadDataWords(*this, measurements[i].blockName, measurements[i].blockData) != 0;
}
