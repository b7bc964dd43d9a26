// The display plug-in's side of the test host: a data-set builder for a machine whose
// configuration the display shows. The engine's own tables (TAB_CNF...) are items of their own;
// the sensor and command configuration tables are found by the list masks of the VALUSER_LST user
// values, each entry naming a variable of the data set: a measurement of the sensor table (by its
// type code) or an output's configuration variable, which holds its 20-word command record. The
// items of the tuning configuration list carry the four flags and an identifier whose high 16
// bits are 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/dataset.h"

namespace host::display {

// The builder's item names.
inline const std::string kSensorTable = "SEN_SUMMARY";
inline const std::string kCommandTable = "CMD_SUMMARY";

// List masks: the scale-input list and the two configuration tables' lists.
constexpr std::int32_t kListSel = 0x01;
constexpr std::int32_t kListSen = 0x100;
constexpr std::int32_t kListCmd = 0x200;

// Type codes of measurements.
constexpr std::uint16_t kMeasured = 300;      // an analog input
constexpr std::uint16_t kOnOff = 0xFFFE;      // an on-off input, measured too
constexpr std::uint16_t kBySpeedRatio = 0xFFFC;
constexpr std::uint16_t kAbsent = 0xFFFF;     // not measured

// A measurement of the sensor configuration table: its variable and type code.
struct Sensor {
  std::string name = {};
  std::uint16_t type = kMeasured;
};

// An output of the command configuration table: its configuration variable, whose record
// carries the code and the parameter (word 16). The table's entry carries the code too, or 1
// when the outputs' check refused it.
struct Output {
  std::string name = {};
  std::uint16_t code = 1;
  std::uint16_t parameter = 0;
  std::string label = {};
  std::optional<std::uint16_t> entryCode = std::nullopt;  // none: the record's code
};

// An item of the tuning configuration list (all four flags set, identifier high word 1).
struct TuningItem {
  std::string name = {};
  ItemKind kind = ItemKind::Variable;
  std::string label = {};
  std::string comment = {};
};

struct DisplaySetup {
  std::int32_t machine = 8;
  std::int32_t generation = 8;
  std::vector<Item> items;  // the engine's tables and values, in the host's order
  std::vector<Sensor> sensors;
  std::vector<Output> outputs;
  std::vector<TuningItem> tuning;

  // The configuration tables, the sensors' variables, the outputs' records, the items, then the
  // tuning items.
  DataSet Build() const;
};

// TAB_CNFENG: cylinders (w6), second bank (w7), ignition bits (w20), injection bits (w21).
Item EngineTable(std::uint16_t cylinders, std::uint16_t twoBanks, std::uint16_t ignition, std::uint16_t injection);
// TAB_CNFVLM: flywheel word (w1), minimum rpm of the synchronisation test (w3), phase word
// (w11) and the camshaft teeth of the engine phase and the three auxiliary phases (w13..w16).
Item FlywheelTable(std::uint16_t flywheel, std::uint16_t minimumRpm, std::uint16_t phase,
                   std::array<std::uint16_t, 4> teeth);
// A crankshaft or camshaft sensor table (TAB_CNFSRN...): inductive, or Hall effect.
Item SensorKindTable(const std::string& name, bool inductive, const std::string& label);
// A 16-bit word table of that many words: word 0 the size, the words given set, the rest 0.
Item WordTable(const std::string& name, std::size_t count, const std::vector<std::pair<std::size_t, std::uint16_t>>& set);
// An int value, with the text the host shows for it.
Item ValueItem(const std::string& name, std::int32_t value, std::optional<std::string> valueText = std::nullopt);
// TAB_CNFGEASEQ with that many gears, w12 (sequential) and w16 (switch and intervention bits), in
// the current layout (65 + 4 per gear) or the older one (64 + 4 per gear).
Item GearboxTable(std::size_t gears, std::uint16_t sequential, std::uint16_t options, bool currentLayout = true);

}  // namespace host::display
