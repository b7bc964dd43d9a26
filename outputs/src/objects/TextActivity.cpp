/*
 * Decides whether one configuration text entry applies, as a pure test on its condition values.
 * SensorTypeMap first turns the sensor table into one type mask per variable. IsTextEntryActive
 * then joins two alternatives, each a sensor test with a set of command codes, to a further sensor
 * test and a bank test that must both hold.
 */
#include "objects/TextActivity.h"

#include "runtime/config_tables.h"
#include "runtime/type_codes.h"

namespace {

constexpr std::uint16_t kFirstTypedCode = 0x100;

bool Carried(const CommandCodes& codes, std::int32_t code) { return code != 0 && codes.count(code) != 0; }

// The sensor test of a variable and the type bits it needs.
bool SensorHas(const SensorTypeMap& sensors, std::int32_t id, std::int32_t bits) {
  // Bits of 0 fail for every variable, even for one the table lacks.
  return (static_cast<std::uint32_t>(bits) & sensors.Mask(id)) != 0;
}

// A sensor condition that holds when its variable is not given.
bool SensorAllows(const SensorTypeMap& sensors, std::int32_t id, std::int32_t bits) {
  return id == 0 || SensorHas(sensors, id, bits);
}

// One of the three codes carried, the required one carried when given, neither excluded one.
bool CodesAllow(const CmdTextEntry& entry, const CommandCodes& codes, TextCondition first, TextCondition required,
                TextCondition excluded) {
  const auto& cn = entry.cn;
  // With all three codes 0 nothing is carried and the alternative fails, so an unfilled
  // alternative never activates an entry. The + 1 and + 2 rely on the conditions being consecutive
  // in TextCondition.
  bool any = Carried(codes, cn[first]) || Carried(codes, cn[first + 1]) || Carried(codes, cn[first + 2]);
  bool withRequired = cn[required] == 0 || Carried(codes, cn[required]);
  bool excludedOne = Carried(codes, cn[excluded]) || Carried(codes, cn[excluded + 1]);
  return any && withRequired && !excludedOne;
}

bool BanksAllow(const CmdTextEntry& entry, std::int32_t banksValue) {
  std::int32_t all = entry.cn[kCnI], notAll = entry.cn[kCnJ];
  // With notAll 6, a value of 2 passes and 7 fails, because 7 holds both bits.
  return (banksValue & all) == all && (notAll == 0 || (banksValue & notAll) != notAll);
}

}  // namespace

SensorTypeMap::SensorTypeMap(std::span<const std::uint16_t> words) {
  SensorConfigTable table(words);
  for (int i = 0; i < table.EntryCount(); ++i) {
    std::uint16_t type = table.TypeCode(i);
    // A mask of 0 fails every test on the variable, whereas a variable left out of the map passes
    // any test with nonzero bits.
    masks_[table.Identifier(i)] = type < kFirstTypedCode ? 0 : TypeCodeMask(type);
  }
}

std::uint32_t SensorTypeMap::Mask(std::int32_t id) const {
  auto it = masks_.find(id);
  return it == masks_.end() ? 0xFFFFFFFFu : it->second;
}

int IsTextEntryActive(const CmdTextEntry& entry, const CommandCodes& codes, const SensorTypeMap& sensors,
                      std::int32_t banksValue) {
  const auto& cn = entry.cn;
  bool first = SensorAllows(sensors, cn[kCn4], cn[kCn5]) && CodesAllow(entry, codes, kCn0, kCn3, kCnC);
  bool second = SensorAllows(sensors, cn[kCnA], cn[kCnB]) && CodesAllow(entry, codes, kCn6, kCn9, kCnE);
  // The second pair matters only when CNG is given and its test fails, as an absent CNG already
  // passes.
  bool sensorTest = SensorAllows(sensors, cn[kCnG], cn[kCnH]) || (cn[kCnK] != 0 && SensorHas(sensors, cn[kCnK], cn[kCnL]));
  return (first || second) && sensorTest && BanksAllow(entry, banksValue) ? 1 : 0;
}
