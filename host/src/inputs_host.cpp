/*
 * Turns a description of channels, variables and measurements into a data set whose tables refer
 * to each other by identifier. InputsSetup::Build adds items through a Builder that numbers them,
 * then writes the ECU table, the mirror table and lastly the configuration table, which gathers
 * the identifiers of the rest. Variables and measurements must exist before the ECU table is made,
 * because it looks names up in the set. EcuWord and WatchInputsTables compute positions in these
 * tables from the same record sizes, 12 words and 11 integers, so a layout change must reach them
 * too.
 */
#include "host/inputs_host.h"

#include <stdexcept>

namespace host::inputs {
namespace {

constexpr std::int32_t kFirstId = 100;
constexpr std::uint16_t kNoneHigh = 0xFFFF;

// Word 0 is a placeholder the caller must supply; it is overwritten with the byte count, itself
// included, so three words give 6. The count fits its word up to 32767 words.
std::vector<std::uint16_t> Sized(std::vector<std::uint16_t> words) {
  words[0] = static_cast<std::uint16_t>(words.size() * 2);
  return words;
}

// Items get identifiers in the order the builder adds them.
class Builder {
 public:
  // Keeps a reference, so the set must outlive the builder.
  explicit Builder(DataSet& set) : set_(set) {}

  // The counter is the sole source of identifiers here, and starting at 100 leaves 0 free to mean
  // an absent item in the configuration table.
  std::int32_t Add(Item item) {
    item.id = next_++;
    return set_.Add(std::move(item)).id;
  }
  std::int32_t Variable(const std::string& name, std::int32_t listMask = 0, const std::string& label = "") {
    Item item = IntItem(name, 0);
    item.listMask = listMask;
    item.label = label.empty() ? name : label;
    return Add(std::move(item));
  }
  // Stores the words as given, so the caller has to put the size in word 0 beforehand, unlike
  // Ints.
  std::int32_t Words(const std::string& name, std::vector<std::uint16_t> words, ItemKind kind) {
    Item item = WordsItem(name, std::move(words), kind);
    item.label = name;
    return Add(std::move(item));
  }
  std::int32_t Ints(const std::string& name, std::vector<std::int32_t> ints) {
    // Slot 0 must already be there as a placeholder. The size is in bytes at four per integer: 15
    // channels give 1 + 30 = 31 integers, hence 124.
    ints[0] = static_cast<std::int32_t>(ints.size() * 4);
    Item item;
    item.name = name;
    item.kind = ItemKind::Table;
    item.form = DataForm::Ints;
    item.ints = std::move(ints);
    return Add(std::move(item));
  }
  std::int32_t Text(const std::string& name, const std::string& text) { return Add(TextItem(name, text)); }

 private:
  DataSet& set_;
  std::int32_t next_ = kFirstId;
};

// Low word first, so identifier 100 becomes 100, 0. The unsigned copy makes the shift bring in
// zeros.
void AppendPair(std::vector<std::uint16_t>& words, std::int32_t id) {
  auto bits = static_cast<std::uint32_t>(id);
  words.push_back(static_cast<std::uint16_t>(bits & 0xFFFF));
  words.push_back(static_cast<std::uint16_t>(bits >> 16));
}

// A pair naming a variable of the data set, or 0, 0xFFFF for none.
void AppendNamed(std::vector<std::uint16_t>& words, const DataSet& set, const std::string& name) {
  // The identifiers given out here are small and have a high word of 0, so 0xFFFF there cannot be
  // mistaken for one of them.
  if (name.empty()) {
    words.push_back(0);
    words.push_back(kNoneHigh);
    return;
  }
  AppendPair(words, IdOf(set, name));
}

// Lays out a size word, the count 4n, four position words per measurement, then a 12-word record
// per measurement. The ids must run parallel to the measurements, and the variables a measurement
// names must already be in the set, or IdOf throws.
std::vector<std::uint16_t> EcuTable(const DataSet& set, const std::vector<MeasurementSpec>& measurements,
                                    const std::vector<std::int32_t>& ids) {
  std::size_t n = measurements.size();
  std::vector<std::uint16_t> t{0, static_cast<std::uint16_t>(4 * n)};
  for (std::size_t i = 0; i < n; ++i) {
    // The record's first word has index b, and each position stored is one less than the index of
    // a pair: identifier, input, replacement and activation. With one measurement b is 6, the
    // positions are 5, 9, 11 and 13, and the record fills words 6 to 17.
    auto b = static_cast<std::uint16_t>(4 * n + 2 + 12 * i);
    t.insert(t.end(), {static_cast<std::uint16_t>(b - 1), static_cast<std::uint16_t>(b + 3),
                       static_cast<std::uint16_t>(b + 5), static_cast<std::uint16_t>(b + 7)});
  }
  for (std::size_t i = 0; i < n; ++i) {
    const MeasurementSpec& m = measurements[i];
    AppendPair(t, ids[i]);
    t.push_back(m.channel);
    t.push_back(m.flags);
    AppendNamed(t, set, m.input);
    // A fixed value goes in the second word after a 0. Identifiers start at 100, so as long as
    // they stay below 65536 their low word is not 0 and the two cases remain distinct.
    if (m.replacement.empty()) t.insert(t.end(), {0, m.fixedValue});
    else AppendPair(t, IdOf(set, m.replacement));
    AppendNamed(t, set, m.activation);
    t.insert(t.end(), {m.blackOut, m.shortCircuit});
  }
  return Sized(std::move(t));
}

// Gives an empty name for an unknown identifier, including the 0 that stands for an absent item,
// which lets the watching code skip it.
std::string NameOf(const DataSet& set, std::int32_t id) {
  for (const Item& item : set.items)
    if (item.id == id) return item.name;
  return std::string();
}

}  // namespace

// The order matters: Build gives entry k the value 1 << k, so the first is 1 and VALUSER_LSTETH,
// at index 18, is 262144.
const std::array<const char*, kListCount> kListValues = {
    "VALUSER_LSTSEL", "VALUSER_LSTSIC", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL",
    "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC", "VALUSER_LSTAAN",
    "VALUSER_LSTARS", "VALUSER_LSTASP", "VALUSER_LSTTEX", "VALUSER_LSTSWG", "VALUSER_LSTSUG",
    "VALUSER_LSTSDG", "VALUSER_LSTSNG", "VALUSER_LSTSAG", "VALUSER_LSTETH"};

std::vector<ChannelSpec> DefaultChannels() {
  return {
      {code::kAnalog0, "CH_AN_00", "Analog 1", "Analog input pin A1", Bit(kAan)},
      {code::kAnalog1, "CH_AN_01", "Analog 2", "Analog input pin A2", Bit(kAan)},
      {code::kInput8, "CH_IN8", "Input 8", "Input pin B1"},
      {code::kInput10, "CH_IN10", "Input 10", "Input pin B2"},
      {code::kInput28, "CH_IN28", "Input 28", "Input pin B3"},
      {code::kResistive, "CH_AR_00", "Resistive 1", "Resistive input pin C1", Bit(kArs)},
      {code::kInductive, "CH_AS_00", "Speed 1", "Inductive speed pin D1", Bit(kAsp)},
      {code::kHall, "CH_AS_01", "Speed 2", "Hall speed pin D2", Bit(kAsp)},
      {code::kSpeed0, "CH_AS_02", "Speed 3", "Speed pin D3", Bit(kAsp)},
      {code::kSpeed1, "CH_AS_03", "Speed 4", "Speed pin D4", Bit(kAsp)},
      {code::kInput100, "CH_IN100", "Input 100", "Input pin E1"},
      {code::kAutomatic, "CH_AUTO", "Automatic", "Computed by the ECU"},
      {code::kCalculation, "CH_CALC", "Calculation", "From a calculation"},
      {code::kTransmission, "CH_NET", "Transmission", "From a Ferolak sensor"},
      {code::kNotConnected, "CH_NONE", "Not connected", "No channel"},
  };
}

// Nine header words come first, then the line axis in steps of 10, the column axis in steps of
// 100, and the data. One line and three columns make 9 + 1 + 3 + 3 = 16 words, so word 0 becomes
// 32.
std::vector<std::uint16_t> ConversionMap(std::uint16_t lines, std::uint16_t columns, std::uint16_t flags,
                                         std::vector<std::uint16_t> data) {
  std::vector<std::uint16_t> words{0, lines, columns, flags, 0, 0, 0, 0, 0};
  for (std::uint16_t k = 0; k < lines; ++k) words.push_back(static_cast<std::uint16_t>(10 * (k + 1)));
  for (std::uint16_t k = 0; k < columns; ++k) words.push_back(static_cast<std::uint16_t>(100 * (k + 1)));
  // Missing data is filled with zeros and surplus data is cut off, so the cell count matches the
  // two dimensions.
  data.resize(static_cast<std::size_t>(lines) * columns, 0);
  words.insert(words.end(), data.begin(), data.end());
  return Sized(std::move(words));
}

// The leading 10 is the byte size of these five words; it is written by hand, so adding a word
// means changing it.
std::vector<std::uint16_t> AverageBlock(std::uint16_t low, std::uint16_t high) { return {10, 1, 2, low, high}; }

// The reference points into the vector and lasts until measurements is resized or replaced. With
// duplicate names the first one wins.
MeasurementSpec& InputsSetup::Measurement(const std::string& name) {
  for (auto& m : measurements)
    if (m.name == name) return m;
  throw std::out_of_range("no measurement " + name);
}

DataSet InputsSetup::Build() const {
  DataSet set;
  set.machine.number = machine;
  set.machine.name = "ECU " + std::to_string(machine);
  set.machine.accessLevel = accessLevel;
  for (int k = 0; k < kListCount; ++k) set.userValues[kListValues[static_cast<std::size_t>(k)]] = 1 << k;
  set.userValues["NBMAX_DNTVIT"] = teethLimit;
  Builder b(set);

  std::vector<std::int32_t> channelTable{0};
  for (const ChannelSpec& c : channels) {
    std::int32_t id = b.Variable(c.variable, c.listMask, c.label);
    // The item is looked up again because Variable returns just the identifier; the reference is
    // used before the next addition to the set.
    Item& item = *set.Find(c.variable);
    item.comment = c.comment;
    item.titles = {c.label};
    channelTable.insert(channelTable.end(), {c.code, id});
  }
  for (const VariableSpec& v : variables) {
    b.Variable(v.name, v.listMask, v.label);
    set.Find(v.name)->titles = {v.label};
  }

  std::vector<std::int32_t> ids, records;
  // All measurements are numbered before their companion items, so one may name a later one as its
  // main. With 15 channels and 5 variables they start at 120 and run without gaps.
  for (const MeasurementSpec& m : measurements) ids.push_back(b.Variable(m.name, m.listMask, m.label));
  for (std::size_t i = 0; i < measurements.size(); ++i) {
    const MeasurementSpec& m = measurements[i];
    std::int32_t partner = b.Variable(m.name + "_PART");
    set.Find(m.name + "_PART")->value = m.partnerValue;
    std::int32_t text = b.Text(m.name + "_TXT", "");
    std::int32_t raw = m.raw ? b.Variable(m.name + "_RAW") : 0;
    std::int32_t second = m.second ? b.Variable(m.name + "_SEC") : 0;
    std::int32_t map = m.conversionMap ? b.Words(m.name + "_MAP", *m.conversionMap, ItemKind::Map) : 0;
    std::int32_t block = m.averageBlock ? b.Words(m.name + "_AVG", *m.averageBlock, ItemKind::Table) : 0;
    std::int32_t averageMap = m.averageBlock ? b.Words(m.name + "_AVGMAP", ConversionMap(1, 2), ItemKind::Map) : 0;
    // This is an index into the measurements, turned into an identifier; one past the end throws.
    std::int32_t main = m.main ? ids.at(*m.main) : 0;
    // Eleven integers per measurement, with 0 for each optional item that is absent. The average
    // block is the fifth, which is where WatchInputsTables looks for it.
    records.insert(records.end(), {ids[i], second, partner, map, block, averageMap, raw, text, main,
                                   static_cast<std::int32_t>(m.allowed), static_cast<std::int32_t>(m.roles)});
  }

  std::vector<std::uint16_t> mirror{0};
  // Measurement i lands in word i + 1, keeping the low 16 bits of its partner value, so -1 is
  // stored as 65535.
  for (const MeasurementSpec& m : measurements) mirror.push_back(static_cast<std::uint16_t>(m.partnerValue));

  std::vector<std::int32_t> header(8, 0);
  header[1] = enableText ? b.Text(kEnableText, *enableText) : 0;
  header[2] = resolutionText ? b.Text(kResolutionText, *resolutionText) : 0;
  header[3] = b.Words(kEcuTable, EcuTable(set, measurements, ids), ItemKind::Table);
  header[4] = b.Words(kSummaryTable, WithSizeWord({}), ItemKind::Table);
  header[5] = b.Variable(kOptionWord);
  set.Find(kOptionWord)->value = optionWord;
  header[6] = b.Ints(kChannelTable, channelTable);
  header[7] = b.Words(kMirrorTable, Sized(mirror), ItemKind::Table);
  // Records follow the eight header slots, so measurement i starts at 8 + 11 * i. Nine
  // measurements give 107 integers and a size of 428.
  header.insert(header.end(), records.begin(), records.end());
  b.Ints(kConfigTable, header);
  set.runs.push_back(Run{"Plovar", "RUNSETSEN", kConfigTable, "SAVSETSEN"});
  return set;
}

MeasurementSpec Measure(std::string name, std::string label, std::uint32_t allowed, std::uint16_t channel,
                        std::uint32_t roles) {
  MeasurementSpec m;
  m.name = std::move(name);
  m.label = std::move(label);
  m.allowed = allowed;
  m.channel = channel;
  m.roles = roles;
  return m;
}

// The names used as input, replacement and activation must match entries in the variables list,
// since Build throws on an unknown name.
InputsSetup EveryChannelKind() {
  InputsSetup s;
  s.variables = {{"VAR_SCALE", Bit(kSel), "Scale rpm"},    {"VAR_CALC", Bit(kSel), "Calculated boost"},
                 {"COM_1A", Bit(kSic), "Ferolak pressure"}, {"VAR_REPL", Bit(kPil), "Pilot replacement"},
                 {"VAR_ACT", Bit(kSel), "Error trigger"}};
  MeasurementSpec water = Measure("SEN_WATER", "Water temperature", 0x8004, code::kAnalog0, 0x2);
  water.conversionMap = ConversionMap(1, 3);
  water.flags = 0x3;
  water.replacement = "VAR_REPL";
  water.activation = "VAR_ACT";
  water.blackOut = 125;
  water.shortCircuit = 4900;
  MeasurementSpec oil = Measure("SEN_OIL", "Oil temperature", 0x8018, code::kResistive, 0x200000);
  oil.flags = 0x80;
  MeasurementSpec engine = Measure("SEN_ENGINE", "Engine speed", 0x80C0, code::kInductive, 0x100);
  engine.conversionMap = ConversionMap(3, 2);
  // The shift binds tighter than the or: 60 goes in the high byte and 0x80 in the low one, giving
  // 0x3C80.
  engine.flags = static_cast<std::uint16_t>(60 << 8 | 0x80);
  engine.input = "VAR_SCALE";
  MeasurementSpec wheel = Measure("SEN_WHEEL", "Wheel speed", 0x80C0, code::kHall, 0x100000);
  wheel.listMask = Bit(kEth);
  MeasurementSpec gear = Measure("SEN_GEAR", "Gear position", 0x9004, code::kAutomatic, 0x10000);
  MeasurementSpec boost = Measure("SEN_BOOST", "Boost", 0xA004, code::kCalculation);
  boost.input = "VAR_CALC";
  MeasurementSpec net = Measure("SEN_NET", "Fuel pressure", 0xC004, code::kTransmission);
  net.input = "COM_1A";
  MeasurementSpec spare = Measure("SEN_SPARE", "Spare", 0x8004, code::kNotConnected);
  MeasurementSpec clutch = Measure("SEN_CLUTCH", "Clutch switch", 0x8004, code::kAnalog1);
  clutch.conversionMap = ConversionMap(1, 2, 0x40, {0, 1});
  // Setting a block makes Build add two items for this measurement, the block itself and a map of
  // one line and two columns.
  clutch.averageBlock = AverageBlock(0, 0xFFFF);
  s.measurements = {water, oil, engine, wheel, gear, boost, net, spare, clutch};
  return s;
}

std::int32_t IdOf(const DataSet& set, const std::string& name) {
  const Item* item = set.Find(name);
  if (!item) throw std::out_of_range("no item " + name);
  return item->id;
}

// Gives write access to word k, 0 to 11, of record i. With nine measurements, i = 2 and k = 3, the
// index is 36 + 2 + 24 + 3 = 65, the flags word. A larger k would reach into the next record.
std::uint16_t& EcuWord(DataSet& set, std::size_t i, int k) {
  Item* table = set.Find(kEcuTable);
  std::size_t n = table->words.at(1) / 4u;
  return table->words.at(4 * n + 2 + 12 * i + static_cast<std::size_t>(k));
}

void WatchInputsTables(TestHost& host, std::int32_t machine, const std::string& configTable, Notify notify,
                       InputsTimings timings) {
  const DataSet& set = host.Set(machine);
  const Item* table = set.Find(configTable);
  if (!table || table->ints.size() < 8) return;
  auto watch = [&](std::int32_t id, const char* noticeExport, TestHost::Timing timing, const Notify& delivery) {
    std::string name = NameOf(set, id);
    if (!name.empty()) host.Watch({kPlugin, machine, name, noticeExport}, timing, delivery);
  };
  watch(table->ints[3], "TABSETSEN", timings.ecuTable, notify);
  watch(table->ints[7], "VERSETSEN", timings.mirrorTable, notify);
  // Visits slot 4 of each record: 12, 23, 34 and so on. Measurements without an average block hold
  // 0 there and are skipped.
  for (std::size_t word = 8 + 4; word < table->ints.size(); word += 11)
    watch(table->ints[word], "MODSETSEN", timings.averageBlock, notify);
  if (!timings.optionNoticeInSummaryWrite) return;
  // The option word's notice names the option word.
  std::string option = NameOf(set, table->ints[5]);
  // The summary table is what gets watched, but the delivery swaps in the option word's name. It
  // captures by value because it is called after this function has returned.
  watch(table->ints[4], "BNKSETSEN", TestHost::Timing::Inside,
        [notify, option](const std::string& exportName, std::int32_t m, const std::string&) {
          notify(exportName, m, option);
        });
}

void WatchInputsConfiguration(TestHost& host, std::int32_t machine, const std::string& configTable, Notify notify) {
  WatchInputsTables(host, machine, configTable, std::move(notify), InputsTimings{});
}

}  // namespace host::inputs
