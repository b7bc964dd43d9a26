/*
 * Builds an in-memory data set for one gearbox: a byte-sized word map, an input map, a command map
 * and a descriptor table that ties them together by identifier. GearboxSetup::Build adds the items
 * first and the descriptor last, because the descriptor holds the identifiers the earlier
 * additions returned. WatchGearboxMaps later reads the same descriptor slots to find which maps to
 * observe, so slot numbers must agree between the two. The three ready-made maps supply word
 * values for Build's map.
 */
#include "host/gearbox_host.h"

#include <stdexcept>

namespace host::gearbox {
namespace {

constexpr std::int32_t kFirstId = 100;
constexpr std::int32_t kListSel = 0x01;
constexpr std::uint16_t kNone = 0xFFFF;  // the high word of a scale-input pair naming no input

// Identifiers by the order the builder adds the items.
struct Ids {
  std::int32_t next = kFirstId;
  std::int32_t Take() { return next++; }
};

// Returns a copy of the added item, so changing the result does not change the set; callers use it
// for the identifier.
Item Named(DataSet& set, Ids& ids, Item item) {
  item.id = ids.Take();
  return set.Add(std::move(item));
}

std::int32_t AddVariable(DataSet& set, Ids& ids, const std::string& name) {
  return Named(set, ids, IntItem(name, 0)).id;
}

std::int32_t AddMap(DataSet& set, Ids& ids, const std::string& name, std::vector<std::uint16_t> words) {
  return Named(set, ids, WordsItem(name, std::move(words), ItemKind::Map)).id;
}

// Appends one 16-word record. Both identifiers are split low word first, so 0x12345 becomes
// 0x2345, 1; words not assigned here stay 0.
void AddInputRecord(std::vector<std::uint16_t>& map, std::int32_t id, std::uint16_t type, std::int32_t source) {
  std::array<std::uint16_t, 16> record{};
  record[0] = static_cast<std::uint16_t>(id & 0xFFFF);
  record[1] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(id) >> 16);
  record[6] = type;
  record[8] = static_cast<std::uint16_t>(source & 0xFFFF);
  record[9] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(source) >> 16);
  map.insert(map.end(), record.begin(), record.end());
}

std::string NameOf(const DataSet& set, std::int32_t id) {
  for (const Item& item : set.items)
    if (item.id == id) return item.name;
  return std::string();
}

}  // namespace

// Words 45 to 64 are ten pairs, each starting as 0, 0xFFFF to name no input. Header values 44 to
// 62 are each one less than the first word of such a pair.
GearboxMap::GearboxMap() : fixed(65, 0) {
  const std::uint16_t header[] = {10, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62};
  std::copy(std::begin(header), std::end(header), fixed.begin() + 1);
  fixed[12] = 10000;
  fixed[13] = 60000;
  fixed[14] = 60000;
  fixed[15] = 1000;
  fixed[24] = 65535;
  fixed[35] = 60000;
  fixed[36] = 1000;
  for (std::size_t pair = 45; pair < 65; pair += 2) fixed[pair + 1] = kNone;
}

// Words from 65 on address the gears, four words each, so a gear must be added before its words
// can be set. Word 70 gives 5 / 4 = 1 and 5 % 4 = 1, the high bound of the second gear.
GearboxMap& GearboxMap::Set(std::size_t word, std::uint16_t value) {
  if (word < fixed.size()) {
    fixed[word] = value;
    return *this;
  }
  std::size_t g = (word - fixed.size()) / 4;
  if (g >= gears.size()) throw std::out_of_range("no such gear word");
  gears[g][(word - fixed.size()) % 4] = value;
  return *this;
}

GearboxMap& GearboxMap::Gear(std::uint16_t low, std::uint16_t high, std::uint16_t ratio, std::uint16_t name) {
  gears.push_back({low, high, ratio, name});
  return *this;
}

// Word 0 becomes the total size in bytes, replacing whatever Set put there: five gears give 65 +
// 20 = 85 words, hence 170.
std::vector<std::uint16_t> GearboxMap::Words() const {
  std::vector<std::uint16_t> words = fixed;
  for (const auto& gear : gears) words.insert(words.end(), gear.begin(), gear.end());
  words[0] = static_cast<std::uint16_t>(words.size() * 2);
  return words;
}

GearboxMap PotentiometerMap() {
  GearboxMap map;
  map.Set(12, 200).Set(13, 3000).Set(14, 4000).Set(15, 500).Set(16, 0x0002).Set(17, 1000).Set(18, 3000);
  map.Gear(100, 400, 0, 0x7FFF).Gear(500, 900, 0, 0x8000).Gear(1000, 1400, 0, 0x8001);
  map.Gear(1500, 1900, 0, 0x8002).Gear(2000, 2400, 0, 0x8003);
  return map;
}

// The gears differ only in ratio and name here; the low and high bounds stay 0.
GearboxMap SpeedRatioMap() {
  GearboxMap map;
  map.Set(16, 0x0004).Set(20, 100).Set(21, 200);
  map.Gear(0, 0, 5000, 0x7FFF).Gear(0, 0, 0, 0x8000).Gear(0, 0, 6000, 0x8001).Gear(0, 0, 4000, 0x8002);
  return map;
}

GearboxMap PaddleShiftMap() {
  GearboxMap map;
  map.Set(12, 300).Set(13, 3000).Set(14, 4000).Set(16, 0).Set(26, 9000).Set(27, 800);
  map.Gear(100, 400, 5000, 0x7FFF).Gear(500, 900, 0, 0x8000).Gear(1000, 1400, 6000, 0x8001);
  map.Gear(1500, 1900, 4000, 0x8002);
  return map;
}

// Identifiers follow the order of the calls: with an enable text the text takes 100 and the map
// 101, without one the map takes 100. Moving an addition therefore renumbers the items after it.
DataSet GearboxSetup::Build() const {
  DataSet set;
  set.machine.number = machine;
  set.machine.name = "ECU " + std::to_string(machine);
  set.machine.accessLevel = accessLevel;
  set.userValues = {{"VALUSER_LSTSEL", kListSel}, {"VALUSER_LSTSXC", 0x10}, {"VALUSER_LSTSYC", 0x20},
                    {"VALUSER_LSTPIL", 0x40},     {"VALUSER_LSTPID", 0x80}};
  Ids ids;
  std::vector<std::int32_t> d(35, 0);
  d[0] = 140;
  d[1] = enableText ? Named(set, ids, TextItem(kEnableList, *enableText)).id : -1;
  d[2] = AddMap(set, ids, kGearboxMap, map);
  // Each group must fit before the next fixed slot: roles in 5 to 11, speeds in 14 to 18, live
  // values in 19 to 24 and scale maps in 25 to 30.
  for (std::size_t r = 0; r < kRoles.size(); ++r) d[5 + r] = AddVariable(set, ids, kRoles[r]);
  d[12] = AddVariable(set, ids, kValveTest);
  d[13] = AddVariable(set, ids, kEngineSpeed);
  for (std::size_t s = 0; s < kSpeeds.size(); ++s) d[14 + s] = AddVariable(set, ids, kSpeeds[s]);
  for (std::size_t v = 0; v < kLiveValues.size(); ++v) d[19 + v] = AddVariable(set, ids, kLiveValues[v]);
  for (std::size_t m = 0; m < kScaleMaps.size(); ++m) d[25 + m] = AddMap(set, ids, kScaleMaps[m], WithSizeWord({0}));
  d[31] = AddMap(set, ids, kDownshiftSpeedMap, WithSizeWord({0}));
  d[32] = maxGears;
  d[33] = optionBits;
  d[34] = paddleOptionMask;

  std::vector<std::uint16_t> inputs{0};
  for (std::size_t r = 0; r < kRoles.size(); ++r) {
    // A role without a type gets neither a source item nor a record, though its variable is still
    // in the descriptor.
    if (!roleTypes[r]) continue;
    Item source = IntItem(kRoles[r] + "_SRC", 0);
    source.range = calculatedRange;
    AddInputRecord(inputs, d[5 + r], *roleTypes[r], Named(set, ids, source).id);
  }
  for (std::size_t s = 0; s < kSpeeds.size(); ++s)
    if (speedTypes[s]) AddInputRecord(inputs, d[14 + s], *speedTypes[s], 0);
  // The size can be written only once the records are in: two records make 33 words, so 66.
  inputs[0] = static_cast<std::uint16_t>(inputs.size() * 2);
  d[3] = AddMap(set, ids, kInputsMap, inputs);

  std::vector<std::uint16_t> records{0};
  for (std::uint16_t code : commands) records.insert(records.end(), {code, 0, 0});
  records[0] = static_cast<std::uint16_t>(records.size() * 2);
  d[4] = AddMap(set, ids, kCommandsMap, records);

  Item listed = IntItem(kListedInput, 0);
  listed.listMask = kListSel;
  Named(set, ids, listed);
  // Mask 0x02 shares no bit with the five list values set above, while the listed item carries the
  // bit of VALUSER_LSTSEL.
  Item unlisted = IntItem(kUnlistedInput, 0);
  unlisted.listMask = 0x02;
  Named(set, ids, unlisted);

  d[0] = static_cast<std::int32_t>(d.size() * 4);
  Named(set, ids, IntsItem(kDescriptor, d));
  set.runs.push_back(Run{"Dralen", "RUNSETGEA", kDescriptor, "SAVSETGEA"});
  return set;
}

std::int32_t DescriptorWord(const DataSet& set, std::size_t word) { return set.Find(kDescriptor)->ints.at(word); }

// Slot 31 is the highest one read, so a missing or shorter table leaves nothing watched. A map
// whose identifier has no named item is skipped.
void WatchGearboxMaps(TestHost& host, std::int32_t machine, const std::string& descriptor, Notify notify) {
  const DataSet& set = host.Set(machine);
  const Item* table = set.Find(descriptor);
  if (!table || table->ints.size() < 32) return;
  auto watch = [&](std::int32_t map, const char* noticeExport, TestHost::Timing timing) {
    std::string name = NameOf(set, map);
    if (!name.empty()) host.Watch({kPlugin, machine, name, noticeExport}, timing, notify);
  };
  watch(table->ints[2], "VALSETGEA", TestHost::Timing::Inside);
  watch(table->ints[31], "MAPSETGEA", TestHost::Timing::After);
}

void Tick(TestHost& host, const Notify& notify, std::int32_t machine, const std::string& action, std::int32_t step) {
  // The clock moves before the notice, so code run by the notice sees the new time.
  host.Set(machine).machine.hostTime += step;
  notify("TIMSETGEA", machine, action);
}

}  // namespace host::gearbox
