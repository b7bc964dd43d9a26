// The cylinder banks plug-in's side of the test host: a data-set builder for a machine with a
// bank configuration (the bank configuration table, the sensor, command and engine tables, the
// option word, the configuration text, map pairs with their data, titles and help texts, and
// the four limit-overshoot maps with the variables they choose between) and the host's behaviour
// around the plug-in: a write of the option word calls FLOSETBNK, a write of a paired map's
// data, titles, help texts or state VALDATBNK, TITDATBNK, HLPDATBNK or STADATBNK with the written
// map, inside the write or once the export has returned (watched through the test host's
// registry).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/configuration_watches.h"
#include "host/dataset.h"
#include "host/test_host.h"

namespace host::banks {

// The builder's item names.
inline const std::string kBankTable = "BNK_CONFIG";
inline const std::string kConfigText = "BNK_RULES";
inline const std::string kSensorTable = "BNK_SENSORS";
inline const std::string kCommandTable = "BNK_COMMANDS";
inline const std::string kEngineTable = "BNK_ENGINE";
inline const std::string kOptionWord = "BNK_OPTIONS";
inline const std::string kOptionWordLabel = "Limit overshoot inputs";

// The four limit-overshoot maps, in the order of their kinds 1, 2, 256, 512, and the variables
// of each map's two choices.
inline const std::array<std::string, 4> kLimitMaps = {"MAP_TURBO_LOVR_0", "MAP_TUREG_LOVR_0", "MAP_TURBO_LOVR_2",
                                                      "MAP_TUREG_LOVR_2"};
inline const std::string kBankPressure = "PRS_BANK_0";
inline const std::array<std::string, 4> kMeasuredChoices = {"PRS_INTAKE_0", "TURBO_RPMMES_0", "PRS_INTAKE_0",
                                                            "TURBO_RPMMES_2"};
inline const std::array<std::string, 4> kDeviationChoices = {"ECART_PRSTUR_0", "ECART_REGTUR_0", "ECART_PRSTUR_2",
                                                             "ECART_REGTUR_2"};
inline const std::array<std::uint16_t, 4> kLimitBits = {0x0001, 0x0002, 0x0100, 0x0200};
// The vertical input of every limit-overshoot map.
inline const std::string kEngineSpeed = "ENGINE_RPMMES_0";

// Type codes of the sensor table.
constexpr std::uint16_t kMeasured = 300;
constexpr std::uint16_t kNotMeasured = 0xFFFF;

// Words of the engine table: word 7 is the engine mask the 4-name rule tests.
constexpr std::size_t kEngineTableWords = 34;
constexpr std::size_t kEngineMaskWord = 7;

struct Sensor {
  std::string name;
  std::uint16_t type = kMeasured;
};

// A map block of a x b points: ascending axes from 10 and 100, data counting up from first.
std::vector<std::uint16_t> MapBlock(std::uint16_t a, std::uint16_t b, std::uint16_t first);

struct MapSide {
  std::string name;
  std::vector<std::uint16_t> words;
  std::vector<std::string> titles, help;
  std::int32_t state = 0;
};

struct MapPair {
  MapSide first, second;
};

// Two pairs whose second maps differ from their first maps.
std::vector<MapPair> TwoPairs();

struct BanksSetup {
  std::int32_t machine = 8;
  // Entries of the sensor table; every sensor is a variable of the data set.
  std::vector<Sensor> sensors{{kBankPressure, kMeasured}};
  std::vector<std::uint16_t> commands{4106};
  std::size_t engineWords = kEngineTableWords;
  std::uint16_t engineMask = 0;
  std::int32_t optionWord = 0;
  std::optional<std::string> text;  // none: the table's text element names no item
  std::vector<std::string> variables;  // further variables the text may name, labelled by their names
  std::vector<MapPair> pairs = TwoPairs();

  DataSet Build() const;
};

// The bank table's elements after its size word, as the builder made them; setting them writes
// the size word.
std::vector<std::int32_t> TableElements(const DataSet& set);
void SetTableElements(DataSet& set, std::vector<std::int32_t> elements);

// The watching plug-in of the bank items.
inline const std::string kPlugin = "Hoskel";

// Installs the host's behaviour for the banks run on that machine with that bank table: the
// watches of the option word and of the paired maps the table names.
void WatchBanks(TestHost& host, std::int32_t machine, const std::string& bankTable, Notify notify,
                TestHost::Timing timing);
// The same with every notice inside its write, as vekhost runs the banks.
void WatchBankItems(TestHost& host, std::int32_t machine, const std::string& bankTable, Notify notify);

}  // namespace host::banks
