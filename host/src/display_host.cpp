/*
 * Builds data sets for display tests from a short description of sensors, outputs and tuning
 * items. Build gives every entry an identifier, then writes the sensor and command tables that
 * refer to the entries by it, split into a low and a high word. The functions after it make single
 * configuration tables with chosen words set and the rest zero. Word 0 of the tables holds their
 * size in bytes, and Sized or WithSizeWord fills it in.
 */
#include "host/display_host.h"

#include "host/gearbox_host.h"

namespace host::display {
namespace {

constexpr std::int32_t kFirstId = 100;
constexpr std::int32_t kFirstTuningId = 0x10000;  // high 16 bits 1: an item of the tuning configuration
constexpr std::size_t kRecordWords = 20;

std::uint16_t Low(std::int32_t id) { return static_cast<std::uint16_t>(id & 0xFFFF); }
// Shifted as unsigned so that the sign bit is not copied down. Identifier 0x10002 splits into low
// word 2 and high word 1.
std::uint16_t High(std::int32_t id) { return static_cast<std::uint16_t>(static_cast<std::uint32_t>(id) >> 16); }

std::vector<std::uint16_t> Sized(std::vector<std::uint16_t> words) {
  // Overwrites word 0, so the list must already have one: {0} becomes {2}. WithSizeWord differs in
  // that it inserts the word.
  words[0] = static_cast<std::uint16_t>(words.size() * 2);
  return words;
}

Item ConfigTable(const std::string& name, std::int32_t listMask, std::vector<std::uint16_t> words) {
  Item table = WordsItem(name, Sized(std::move(words)));
  table.listMask = listMask;
  return table;
}

// A command record: the structure marks, the code (w6) and the parameter (w16).
Item CommandRecord(const Output& output) {
  // Twenty words give a size of 40 in word 0, and the marks fill words 1 to 5. Words not set here
  // stay 0.
  std::vector<std::uint16_t> record(kRecordWords, 0);
  const std::uint16_t marks[] = {4, 7, 9, 11, 13};
  std::copy(std::begin(marks), std::end(marks), record.begin() + 1);
  record[6] = output.code;
  record[16] = output.parameter;
  Item item = WordsItem(output.name, Sized(std::move(record)));
  item.label = output.label;
  return item;
}

}  // namespace

DataSet DisplaySetup::Build() const {
  DataSet set;
  set.machine.number = machine;
  set.machine.generation = generation;
  set.machine.name = "ECU " + std::to_string(machine);
  set.userValues = {{"VALUSER_LSTSEL", kListSel}, {"VALUSER_LSTSEN", kListSen}, {"VALUSER_LSTCMD", kListCmd}};
  std::int32_t next = kFirstId;
  auto add = [&set, &next](Item item) -> Item& {
    // Items that bring their own identifier keep it and do not use up a number from the sequence.
    if (item.id == 0) item.id = next++;
    return set.Add(std::move(item));
  };

  // Both tables go in first, with only a size word, and so take identifiers 100 and 101. Their
  // contents must wait until the entries have identifiers.
  add(ConfigTable(kSensorTable, kListSen, {0}));
  add(ConfigTable(kCommandTable, kListCmd, {0}));
  std::vector<std::uint16_t> sensorWords{0}, commandWords{0};
  // Entries of one name share its variable.
  for (const Sensor& sensor : sensors) {
    const Item* named = set.Find(sensor.name);
    // A second sensor of the same name gets its own 16-word entry but reuses the identifier, and
    // no second variable is added.
    const std::int32_t id = named ? named->id : add(IntItem(sensor.name, 0)).id;
    std::array<std::uint16_t, 16> entry{};
    entry[0] = Low(id);
    entry[1] = High(id);
    entry[6] = sensor.type;
    sensorWords.insert(sensorWords.end(), entry.begin(), entry.end());
  }
  for (const Output& output : outputs) {
    const std::int32_t id = add(CommandRecord(output)).id;
    // Three words for each output, so two outputs make a table of 7 words and 14 bytes. The
    // entry's code can differ from the one in the record when entryCode is set.
    commandWords.insert(commandWords.end(), {output.entryCode.value_or(output.code), Low(id), High(id)});
  }
  // Looked up again by name, since adding items may have moved the tables in memory.
  set.Find(kSensorTable)->words = Sized(sensorWords);
  set.Find(kCommandTable)->words = Sized(commandWords);

  // An item with the name of one built above replaces it, as Add goes by name.
  for (const Item& item : items) add(item);
  std::int32_t tuningId = kFirstTuningId;
  for (const TuningItem& tuned : tuning) {
    // A map starts as {4, 0}, its size and one zero word; anything else starts as the integer 0.
    Item item = tuned.kind == ItemKind::Map ? WordsItem(tuned.name, WithSizeWord({0}), ItemKind::Map) : IntItem(tuned.name, 0);
    item.id = tuningId++;
    item.flag10 = item.flag12 = item.flag24 = item.flag28 = 1;
    item.label = tuned.label;
    item.comment = tuned.comment;
    add(std::move(item));
  }
  return set;
}

Item EngineTable(std::uint16_t cylinders, std::uint16_t twoBanks, std::uint16_t ignition, std::uint16_t injection) {
  return WordTable("TAB_CNFENG", 34, {{6, cylinders}, {7, twoBanks}, {20, ignition}, {21, injection}});
}

Item FlywheelTable(std::uint16_t flywheel, std::uint16_t minimumRpm, std::uint16_t phase,
                   std::array<std::uint16_t, 4> teeth) {
  return WordTable("TAB_CNFVLM", 17,
                   {{1, flywheel}, {3, minimumRpm}, {11, phase}, {13, teeth[0]}, {14, teeth[1]}, {15, teeth[2]},
                    {16, teeth[3]}});
}

Item SensorKindTable(const std::string& name, bool inductive, const std::string& label) {
  // Two words, the size and the choice: {4, 1} for an inductive sensor and {4, 0} otherwise.
  Item table = WordTable(name, 2, {{1, static_cast<std::uint16_t>(inductive ? 1 : 0)}});
  table.label = label;
  return table;
}

Item WordTable(const std::string& name, std::size_t count, const std::vector<std::pair<std::size_t, std::uint16_t>>& set) {
  std::vector<std::uint16_t> words(count, 0);
  // An index of count or more throws std::out_of_range. The count must be at least 1, and a value
  // given for word 0 is lost because Sized writes the size there.
  for (const auto& [word, value] : set) words.at(word) = value;
  return WordsItem(name, Sized(std::move(words)));
}

Item ValueItem(const std::string& name, std::int32_t value, std::optional<std::string> valueText) {
  Item item = IntItem(name, value);
  item.valueText = std::move(valueText);
  return item;
}

// The older layout is the current one without its word 28, under its own header.
Item GearboxTable(std::size_t gears, std::uint16_t sequential, std::uint16_t options, bool currentLayout) {
  gearbox::GearboxMap map;
  map.Set(12, sequential).Set(16, options);
  for (std::size_t g = 0; g < gears; ++g)
    map.Gear(0, 0, 0, static_cast<std::uint16_t>(g == 0 ? 0x8000 : 0x8000 + g));
  std::vector<std::uint16_t> words = map.Words();
  if (!currentLayout) {
    // Word 28 lies behind words 2 to 11, so removing it does not shift the ones lowered next. The
    // map must have more than 28 words here.
    words.erase(words.begin() + 28);
    for (std::size_t w = 2; w <= 11; ++w) --words[w];
  }
  // The size is worked out again, as the older layout is one word, or two bytes, shorter.
  return WordsItem("TAB_CNFGEASEQ", Sized(std::move(words)), ItemKind::Map);
}

}  // namespace host::display
