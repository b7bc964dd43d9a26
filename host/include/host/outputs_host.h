// The outputs plug-in's side of the test host: a data-set builder for a machine with auxiliary
// outputs (the command table, each command's configuration variable, settings item (a text),
// maps and their companions, the sensor-side, banks-side and engine-side header items, the
// command configuration table, the phase maps and the engine table) and the host's behaviour
// around the plug-in: a write of a phase map or of a phase-map pilot's second map is followed by
// VALMPCCMD or VALMPDCMD with that map's name, inside the write or once the export has returned
// (watched through the test host's registry, so one notice per write however often they are
// watched).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/configuration_watches.h"
#include "host/dataset.h"
#include "host/test_host.h"

namespace host::outputs {

// The builder's item names.
inline const std::string kCommandTable = "TAB_CNFCMD";
inline const std::string kSummary = "TAB_CNFCMD_SUM";   // the command configuration table the analysis writes
inline const std::string kSensorHeader = "TAB_CNFSEN_SUM";
inline const std::string kBanksHeader = "VAL_CNFBNK";
inline const std::string kEngineHeader = "VAL_CNFENG";
inline const std::string kEngineTable = "TAB_CNFVLM";
inline const std::string kPhaseMapMpc = "MAP_PHASE_MPC";
inline const std::string kPhaseMapMpd = "MAP_PHASE_MPD";
inline const std::string kSyn1 = "TAB_CNFSYN1_0";
inline const std::string kSyn2 = "TAB_CNFSYN2_0";
inline const std::string kConfigText = "TXT_CNFCMD";  // the command configuration text
// The supervision items of the synchronous-injection commands.
inline const std::string kSyn1Supervision = "RPAG_CNFSYN1_0";
inline const std::string kSyn2Supervision = "RPAG_CNFSYN2_0";

// The host variable names of a command, by its variable's name V: V_SET the settings item,
// V_MAP1 and V_MAP2 its maps, V_MAP1_C and V_MAP2_C their companions.
std::string SettingsOf(const std::string& variable);
std::string Map1Of(const std::string& variable);
std::string Map2Of(const std::string& variable);
std::string Companion1Of(const std::string& variable);
std::string Companion2Of(const std::string& variable);

// A 20-word command record: marks 4, 7, 9, 11, 13, the code, mode word and parameter; the scale
// inputs and peak-and-hold words 0.
std::vector<std::uint16_t> Record(std::uint16_t code, std::uint16_t mode = 0, std::uint16_t parameter = 0);
// A map block of a x b points with ascending axes.
std::vector<std::uint16_t> MapWords(std::uint16_t a, std::uint16_t b, std::uint16_t first = 10);

// Entry words 7..14 allowing every index of the single families, or of every family.
constexpr std::array<std::uint32_t, 8> kSingles = {0x1C17, 0, 0x1FFE3FF, 0, 3, 0, 7, 0};
constexpr std::array<std::uint32_t, 8> kAllFamilies = {0x1C17, 0x1F, 0x1FFE3FF, 0x3FFFFFFF, 3, 1, 7, 1};
constexpr std::uint32_t kNoPartner = 0xFFFF;

struct Command {
  Command(std::string name = std::string(), std::vector<std::uint16_t> words = Record(1))
      : variable(std::move(name)), record(std::move(words)) {}

  std::string variable;
  std::vector<std::uint16_t> record;
  std::uint32_t hardware = 0xC000;  // entry word 6
  std::array<std::uint32_t, 8> allowed = kSingles;
  std::uint32_t partner = kNoPartner;
  bool map1 = false, map2 = false;  // the command has that map (and its companion)
  std::string label;                // of its variable; "" gives "Output k"
};

// A measurement of the sensor-side header table: its variable's identifier and channel type code.
struct SensorEntry {
  std::int32_t id;
  std::uint16_t type;
};
// The words of a sensor-side header table of these measurements (16 words each).
std::vector<std::uint16_t> SensorHeader(const std::vector<SensorEntry>& entries);

// A data item the configuration text names, with the flags that tell whether the machine has
// received it (both 0: not yet).
struct DataItem {
  std::string name;
  std::int32_t flag23 = 0, flag24 = 0;
  ItemKind kind = ItemKind::Variable;
  std::int32_t id = 0;  // 0: the next free one
};

// The PID objects: the motors' set-point maps, the PID maps, the variables whose identifiers are
// their default inputs, and the camshaft and electric-motor objects refreshed after each analysis.
extern const std::vector<std::string> kPidMaps;
extern const std::vector<std::string> kPidDefaults;
extern const std::vector<std::string> kCamshaftObjects;
extern const std::vector<std::string> kMotorObjects;

struct OutputsSetup {
  OutputsSetup();  // the two synchronous-injection commands, unused

  // Adds a command named CMD_k (k its index) and answers its index.
  std::size_t Add(Command command);
  // Makes commands a and b twin partners, both allowing every family.
  void Pair(std::size_t a, std::size_t b);

  std::int32_t machine = 8;
  std::int32_t accessLevel = 1;
  std::vector<Command> commands;
  std::array<std::int32_t, 6> peakHold = {2000, 100, 8000, 4000, 500, 100};  // header words 6..11
  std::int32_t banksValue = 0;
  std::int32_t engineValue = 0;  // bit 0: 8 injection outputs
  std::vector<std::uint16_t> sensorHeader = {2};
  std::optional<std::vector<std::uint16_t>> engineTable;  // none: TAB_CNFVLM does not exist
  bool phaseMaps = true;                                  // MAP_PHASE_MPC and MAP_PHASE_MPD exist
  std::optional<std::string> configText;                  // none: header word 1 names no item
  // The host's function and supervision items (which it may switch) and dialog items.
  std::vector<std::string> fncItems, supItems, dlgItems;
  std::vector<DataItem> dataItems;
  bool pidObjects = false;  // the PID objects exist (kPidMaps .. kMotorObjects)

  DataSet Build() const;
};

// The 17 words of an engine table: u pulses (word 1 bits 8..14 = u / 2), the fraction of word 6
// and the phase sensors (word 11, words 13..16).
std::vector<std::uint16_t> EngineTable(std::uint16_t word1, std::uint16_t word6, std::uint16_t kinds = 0,
                                       std::array<std::uint16_t, 4> sensors = {});

// The word of the command table built for that setup.
std::int32_t TableWord(const DataSet& set, std::size_t word);

// The watching plug-in of the phase maps.
inline const std::string kPlugin = "Kestun";

// The host's behaviour for an outputs run (what vekhost installs): the phase maps and pilot
// maps inside their writes, the command variables and the header items after the export.
void WatchOutputs(TestHost& host, std::int32_t machine, const std::string& commandTable, Notify notify);
// Installs the host's watches of the command variables: after a write of one, VALSETCMD with its
// name, once the export has returned or inside the write.
void WatchCommandVariables(TestHost& host, std::int32_t machine, const std::string& commandTable, Notify notify,
                           TestHost::Timing timing = TestHost::Timing::After);
// Installs the watches of the header items and the engine table: after a write of the sensor-side
// table, the banks-side or the engine-side value, SENSETCMD, BNKSETCMD or ENGSETCMD; after one of
// TAB_CNFVLM, MOTSETCMD.
void WatchHeaderItems(TestHost& host, std::int32_t machine, const std::string& commandTable, Notify notify);

// The host's side of a connection, a mass edit and another plug-in's write: the machine's
// connection changes and CONSETCMD or DECSETCMD follows; IMASETCMD, the edit, EMASETCMD; a write
// as it crosses ACTIONDLL, so the watches deliver their notices.
void Connect(TestHost& host, const Notify& notify, std::int32_t machine);
void Disconnect(TestHost& host, Plugin& plugin, std::int32_t machine);
void MassEdit(TestHost& host, const Notify& notify, std::int32_t machine, const std::function<void()>& edit);
void HostWrite(TestHost& host, std::int32_t machine, const std::string& item, const std::vector<std::uint16_t>& words);
void HostWrite(TestHost& host, std::int32_t machine, const std::string& item, std::int32_t value);

// Installs the host's behaviour for the outputs run on that machine with that command table:
// each phase map and the second map of each command allowed to pilot it (entry word 13 bit 1 for
// MAP_PHASE_MPC, bit 2 for MAP_PHASE_MPD) is followed, after a write, by the side's notice, inside
// the write unless the timing says otherwise.
void WatchPhaseMaps(TestHost& host, std::int32_t machine, const std::string& commandTable, Notify notify);
void WatchPhaseMaps(TestHost& host, std::int32_t machine, const std::string& commandTable, Notify notify,
                    TestHost::Timing timing);

}  // namespace host::outputs
