/*
 * Builds the data set of a machine with paired maps per bank, and registers the notices the host
 * sends when the items that set names are written. Build adds the items one by one, taking
 * ascending identifiers from one counter, and collects those identifiers in the bank table,
 * through which the rest is reached. TableElements and SetTableElements read and replace that
 * table without its size element. WatchBanks goes the other way: it turns the table's identifiers
 * back into item names and watches them, so the set must already be in the host when it is called.
 */
#include "host/banks_host.h"

#include <map>
#include <stdexcept>

namespace host::banks {
namespace {

constexpr std::int32_t kFirstId = 200;
// Stands in element 1 of the bank table when the setup has no configuration text.
constexpr std::int32_t kNoItem = -1;
constexpr std::size_t kOptionWordElement = 5;  // of the bank table; the pairs' maps follow

// Identifiers by the order the builder adds the items.
struct Ids {
  std::int32_t next = kFirstId;
  std::int32_t Take() { return next++; }
};

// Overwrites whatever identifier the passed item held, so the order of calls alone decides the
// numbering.
Item& Named(DataSet& set, Ids& ids, Item item) {
  item.id = ids.Take();
  return set.Add(std::move(item));
}

// A name already in the set keeps its first identifier and label, so sensors, limit-map inputs and
// extra variables may repeat a name.
std::int32_t AddVariable(DataSet& set, Ids& ids, const std::string& name, const std::string& label) {
  if (const Item* existing = set.Find(name)) return existing->id;
  Item& item = Named(set, ids, IntItem(name, 0));
  item.label = label;
  return item.id;
}

const std::map<std::string, std::string>& Labels() {
  static const std::map<std::string, std::string> labels = {
      {kBankPressure, "Bank 0 pressure"},
      {"PRS_INTAKE_0", "Intake pressure"},
      {"TURBO_RPMMES_0", "Turbo 0 speed"},
      {"TURBO_RPMMES_2", "Turbo 2 speed"},
      {"ECART_PRSTUR_0", "Turbo 0 pressure deviation"},
      {"ECART_PRSTUR_2", "Turbo 2 pressure deviation"},
      {"ECART_REGTUR_0", "Turbo 0 speed deviation"},
      {"ECART_REGTUR_2", "Turbo 2 speed deviation"},
      {kEngineSpeed, "Engine speed"},
  };
  return labels;
}

std::string LabelOf(const std::string& name) {
  auto label = Labels().find(name);
  return label == Labels().end() ? name : label->second;
}

// Word 0 is the size in bytes, then 16 words per sensor: the identifier's low and high halves in
// words 0 and 1, the type in word 6. Two sensors give 33 words, so word 0 is 66. Each sensor's
// variable must already be in the set, because its identifier is looked up here.
std::vector<std::uint16_t> SensorTable(const DataSet& set, const std::vector<Sensor>& sensors) {
  std::vector<std::uint16_t> words{0};
  for (const Sensor& sensor : sensors) {
    const auto id = static_cast<std::uint32_t>(set.Find(sensor.name)->id);
    std::array<std::uint16_t, 16> entry{};
    entry[0] = static_cast<std::uint16_t>(id & 0xFFFF);
    entry[1] = static_cast<std::uint16_t>(id >> 16);
    entry[6] = sensor.type;
    words.insert(words.end(), entry.begin(), entry.end());
  }
  words[0] = static_cast<std::uint16_t>(words.size() * 2);
  return words;
}

// Three words per code after the size word: two codes give 7 words and a size of 14, none gives
// just the size, 2.
std::vector<std::uint16_t> CommandTable(const std::vector<std::uint16_t>& codes) {
  std::vector<std::uint16_t> words{0};
  for (std::uint16_t code : codes) words.insert(words.end(), {code, 0, 0});
  words[0] = static_cast<std::uint16_t>(words.size() * 2);
  return words;
}

// The first sensor of that name decides, even when a later one has another type.
bool IsMeasuredSensor(const std::vector<Sensor>& sensors, const std::string& name) {
  for (const Sensor& sensor : sensors)
    if (sensor.name == name) return sensor.type == kMeasured;
  return false;
}

// A map named by two pairs is one item.
std::int32_t AddMapSide(DataSet& set, Ids& ids, const MapSide& side) {
  // The first side added under a name wins; the words, titles, help and state of a later one are
  // ignored.
  if (const Item* existing = set.Find(side.name)) return existing->id;
  Item& map = Named(set, ids, WordsItem(side.name, side.words, ItemKind::Map));
  map.titles = side.titles;
  map.help = side.help;
  map.state = side.state;
  return map.id;
}

// The limit-overshoot maps' inputs follow the option word: the measured quantity, or its
// deviation where the map's bit is set.
void AddLimitMaps(DataSet& set, Ids& ids, const BanksSetup& setup) {
  const std::int32_t engineSpeed = AddVariable(set, ids, kEngineSpeed, LabelOf(kEngineSpeed));
  for (std::size_t k = 0; k < kLimitMaps.size(); ++k) {
    // Only the first limit map can take the bank pressure, and only when that sensor is listed as
    // measured; otherwise the fixed choice applies.
    const std::string measured =
        k == 0 && IsMeasuredSensor(setup.sensors, kBankPressure) ? kBankPressure : kMeasuredChoices[k];
    const std::int32_t measuredId = AddVariable(set, ids, measured, LabelOf(measured));
    const std::int32_t deviationId = AddVariable(set, ids, kDeviationChoices[k], LabelOf(kDeviationChoices[k]));
    Item& map = Named(set, ids, WordsItem(kLimitMaps[k], MapBlock(2, 2, 0), ItemKind::Map));
    map.verticalInput = engineSpeed;
    map.horizontalInput = (setup.optionWord & kLimitBits[k]) ? deviationId : measuredId;
  }
}

}  // namespace

// Nine header words, a axis points from 10, b axis points from 100, then a * b values counting up
// from first. MapBlock(2, 3, 1000) has 9 + 2 + 3 + 6 = 20 words, so word 0 is 40, and its values
// run from 1000 to 1005.
std::vector<std::uint16_t> MapBlock(std::uint16_t a, std::uint16_t b, std::uint16_t first) {
  std::vector<std::uint16_t> words{0, a, b, 0, 0, 0, 0, 0, 0};
  for (std::uint16_t k = 0; k < a; ++k) words.push_back(static_cast<std::uint16_t>(10 + k));
  for (std::uint16_t k = 0; k < b; ++k) words.push_back(static_cast<std::uint16_t>(100 + k));
  for (std::uint16_t k = 0; k < a * b; ++k) words.push_back(static_cast<std::uint16_t>(first + k));
  words[0] = static_cast<std::uint16_t>(words.size() * 2);
  return words;
}

std::vector<MapPair> TwoPairs() {
  // Within a pair the two sides share dimensions but differ in values, texts and state, so a copy
  // from one side to the other shows up.
  return {{{"MAP_ADVANCE_0", MapBlock(2, 3, 1000), {"Advance bank 0", "rpm", "load"}, {"Advance of bank 0"}, 1},
           {"MAP_ADVANCE_2", MapBlock(2, 3, 0), {"Advance bank 2", "rpm", "load"}, {"Advance of bank 2"}, 0}},
          {{"MAP_INJECTION_0", MapBlock(3, 2, 2000), {"Injection bank 0"}, {"Injection of bank 0"}, 2},
           {"MAP_INJECTION_2", MapBlock(3, 2, 0), {"Injection bank 2"}, {"Injection of bank 2"}, 0}}};
}

DataSet BanksSetup::Build() const {
  DataSet set;
  set.machine.number = machine;
  set.machine.name = "ECU " + std::to_string(machine);
  Ids ids;
  // Elements 0 to 5 exist from the start and are filled by index; the pairs' maps are appended
  // behind them.
  std::vector<std::int32_t> table(kOptionWordElement + 1, 0);
  table[1] = text ? Named(set, ids, TextItem(kConfigText, *text)).id : kNoItem;
  // Must come before the sensor table, which stores these variables' identifiers.
  for (const Sensor& sensor : sensors) AddVariable(set, ids, sensor.name, LabelOf(sensor.name));
  table[2] = Named(set, ids, WordsItem(kSensorTable, SensorTable(set, sensors))).id;
  table[3] = Named(set, ids, WordsItem(kCommandTable, CommandTable(commands))).id;
  std::vector<std::uint16_t> engine(engineWords, 0);
  if (!engine.empty()) engine[0] = static_cast<std::uint16_t>(engineWords * 2);
  // A table too short to reach the mask word is left without it, so engineWords may be small or 0.
  if (engine.size() > kEngineMaskWord) engine[kEngineMaskWord] = engineMask;
  table[4] = Named(set, ids, WordsItem(kEngineTable, engine)).id;
  Item& options = Named(set, ids, IntItem(kOptionWord, optionWord));
  options.label = kOptionWordLabel;
  table[kOptionWordElement] = options.id;
  AddLimitMaps(set, ids, *this);
  for (const std::string& name : variables) AddVariable(set, ids, name, LabelOf(name));
  for (const MapPair& pair : pairs) {
    table.push_back(AddMapSide(set, ids, pair.first));
    table.push_back(AddMapSide(set, ids, pair.second));
  }
  // The size in bytes is known only once the pairs are appended: two pairs give 6 + 4 = 10
  // elements, so 40.
  table[0] = static_cast<std::int32_t>(table.size() * 4);
  Named(set, ids, IntsItem(kBankTable, table));
  set.runs.push_back(Run{"Hoskel", "RUNSETBNK", kBankTable, ""});
  return set;
}

// Leaves out the size, so index 0 here is element 1 of the table. An empty table throws too, as
// there is no size element to step over.
std::vector<std::int32_t> TableElements(const DataSet& set) {
  const Item* table = set.Find(kBankTable);
  if (!table || table->ints.empty()) throw std::logic_error("no bank table");
  return {table->ints.begin() + 1, table->ints.end()};
}

// Takes elements without the size, as TableElements returns them, and puts a fresh one in front: 9
// elements give (9 + 1) * 4 = 40.
void SetTableElements(DataSet& set, std::vector<std::int32_t> elements) {
  Item* table = set.Find(kBankTable);
  if (!table) throw std::logic_error("no bank table");
  elements.insert(elements.begin(), static_cast<std::int32_t>((elements.size() + 1) * 4));
  table->ints = std::move(elements);
}

void WatchBanks(TestHost& host, std::int32_t machine, const std::string& bankTable, Notify notify,
                TestHost::Timing timing) {
  DataSet& set = host.Set(machine);
  const Item* table = set.Find(bankTable);
  // A table that ends before the option word gets no watches at all, and no error is raised.
  if (!table || table->ints.size() <= kOptionWordElement) return;
  auto watch = [&](std::int32_t id, const char* noticeExport, std::int32_t write) {
    // Identifiers that match no item, such as -1, are skipped. Names are resolved now, so a table
    // changed later needs another call.
    if (const Item* item = set.FindById(id)) host.Watch({kPlugin, machine, item->name, noticeExport, write}, timing, notify);
  };
  watch(table->ints[kOptionWordElement], "FLOSETBNK", WriteData);
  // Each map gets four watches, one per kind of write, each with its own export. A map named by
  // two pairs comes round twice, but the host ignores the repeated registration, so a write still
  // brings one notice.
  for (std::size_t k = kOptionWordElement + 1; k < table->ints.size(); ++k) {
    watch(table->ints[k], "VALDATBNK", WriteData);
    watch(table->ints[k], "TITDATBNK", SetDataTitles);
    watch(table->ints[k], "HLPDATBNK", SetDataHelp);
    watch(table->ints[k], "STADATBNK", SetDataState);
  }
}

void WatchBankItems(TestHost& host, std::int32_t machine, const std::string& bankTable, Notify notify) {
  WatchBanks(host, machine, bankTable, std::move(notify), TestHost::Timing::Inside);
}

}  // namespace host::banks
