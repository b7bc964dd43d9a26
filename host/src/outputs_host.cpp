/*
 * Builds the data set a machine of the test host starts with, then drives the connections, writes
 * and notices a plug-in meets. Build numbers items as it adds them and gathers their ids in a
 * command table of 32-bit words: a 12-word header, then 16 words for each command. The Watch
 * functions read that table back, turn ids into item names and ask the host for a notice when such
 * an item is written, so the data set must be in the host first. Writes enter through the same
 * Handle call as a plug-in's requests, and deferred notices run before the helper returns.
 */
#include "host/outputs_host.h"

#include <cstring>


namespace host::outputs {
namespace {

constexpr std::int32_t kFirstId = 100;
constexpr std::int32_t kListSel = 0x01;
constexpr std::size_t kHeaderWords = 12;
constexpr std::size_t kEntryWords = 16;

// Gives the item the next running id and adds it to the set. The result is a copy, good for
// reading the id; changing it does not change the item in the set.
Item Numbered(DataSet& set, std::int32_t& nextId, Item item) {
  item.id = nextId++;
  return set.Add(std::move(item));
}

// Gives the name of the first item with this id, or an empty string when there is none. Callers
// take the empty string as nothing to watch.
std::string NameOf(const DataSet& set, std::int32_t id) {
  for (const Item& item : set.items)
    if (item.id == id) return item.name;
  return std::string();
}

// A write of another plug-in, as it crosses ACTIONDLL (size -1: one int); a refused block is the
// writer's to free.
void WriteBytes(TestHost& host, std::int32_t machine, const std::string& item, const void* data, std::int32_t size) {
  std::size_t bytes = size == -1 ? 4 : static_cast<std::size_t>(size);
  ActionBlock block{size, new char[bytes]};
  std::memcpy(block.data, data, bytes);
  host.Handle(machine, WriteData, item.c_str(), &block);
  // Handle sets block.data to null when it accepts the block, so this delete does something only
  // after a refusal.
  delete[] static_cast<char*>(block.data);
  // Runs the notices this write has deferred, now that Handle has returned.
  host.RunDeferred();
}

}  // namespace

const std::vector<std::string> kPidMaps = {
    "MAP_ELMOT_CONS_0", "MAP_ELMOT_CONS_1", "MAP_ELMOT_DERI_0", "MAP_ELMOT_INTC_0", "MAP_ELMOT_DERI_1",
    "MAP_ELMOT_INTC_1", "MAP_ELPBN_DERI_0", "MAP_ELPBN_INTC_0", "MAP_VVLFT_DERI_0", "MAP_VVLFT_INTC_0",
    "MAP_VVLFT_DERI_1", "MAP_VVLFT_INTC_1", "MAP_ELMOT_RCO_0",  "MAP_ELMOT_RCO_1"};
const std::vector<std::string> kPidDefaults = {
    "POS_ELMOT_0",   "DIF_ELMOT_0",    "POS_ELMOT_1",    "DIF_ELMOT_1",  "PAP_BANK_0",   "DIF_PAPBANK_0",
    "POS_THROTTLE_0", "DIF_THROTTLE_0", "PAP_BANK_1",     "DIF_PAPBANK_1", "POS_VVLIFT_0", "POS_VVLIFT_1"};
const std::vector<std::string> kCamshaftObjects = {
    "CAMRCO_MINI_0",       "CAMRCO_MAXI_0",       "RCO_CAMSHAFT_0",      "INTG_CAMSHAFT_0",     "DERI_CAMSHAFT_0",
    "MAP_CAMSHAFT_DERI_0", "MAP_CAMSHAFT_INTC_0", "MAP_CAMSHAFT_INTD_0", "RCO_CAMSHAFT_1",      "INTG_CAMSHAFT_1",
    "DERI_CAMSHAFT_1",     "MAP_CAMSHAFT_DERI_1", "MAP_CAMSHAFT_INTC_1", "MAP_CAMSHAFT_INTD_1", "CEMRCO_MINI_0",
    "CEMRCO_MAXI_0",       "RCO_CEMSHAFT_0",      "INTG_CEMSHAFT_0",     "DERI_CEMSHAFT_0",     "MAP_CEMSHAFT_DERI_0",
    "MAP_CEMSHAFT_INTC_0", "MAP_CEMSHAFT_INTD_0", "RCO_CEMSHAFT_1",      "INTG_CEMSHAFT_1",     "DERI_CEMSHAFT_1",
    "MAP_CEMSHAFT_DERI_1", "MAP_CEMSHAFT_INTC_1", "MAP_CEMSHAFT_INTD_1"};
const std::vector<std::string> kMotorObjects = {"RCO_ELMOT_0", "PROP_ELMOT_0", "INTG_ELMOT_0", "DERI_ELMOT_0",
                                                "RCO_ELMOT_1", "PROP_ELMOT_1", "INTG_ELMOT_1", "DERI_ELMOT_1"};

std::vector<std::uint16_t> SensorHeader(const std::vector<SensorEntry>& entries) {
  // Word 0 holds the place of the byte size, which is known only after the last sensor is added.
  std::vector<std::uint16_t> words{0};
  for (const SensorEntry& entry : entries) {
    std::vector<std::uint16_t> sensor(16, 0);
    // The 32-bit id is split into low and high halves: 0x00012345 is stored as 0x2345 in word 0
    // and 0x0001 in word 1.
    sensor[0] = static_cast<std::uint16_t>(entry.id & 0xFFFF);
    sensor[1] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(entry.id) >> 16);
    sensor[6] = entry.type;
    words.insert(words.end(), sensor.begin(), sensor.end());
  }
  // The size counts itself: one sensor gives 1 + 16 = 17 words, so 34 bytes, and an empty list
  // gives 2.
  words[0] = static_cast<std::uint16_t>(words.size() * 2);
  return words;
}

std::string SettingsOf(const std::string& variable) { return variable + "_SET"; }
std::string Map1Of(const std::string& variable) { return variable + "_MAP1"; }
std::string Map2Of(const std::string& variable) { return variable + "_MAP2"; }
std::string Companion1Of(const std::string& variable) { return variable + "_MAP1_C"; }
std::string Companion2Of(const std::string& variable) { return variable + "_MAP2_C"; }

std::vector<std::uint16_t> Record(std::uint16_t code, std::uint16_t mode, std::uint16_t parameter) {
  std::vector<std::uint16_t> words(20, 0);
  // The size of the record in bytes: 20 words of 2 bytes. It has to change together with the word
  // count above.
  words[0] = 40;
  const std::uint16_t marks[] = {4, 7, 9, 11, 13};
  std::copy(std::begin(marks), std::end(marks), words.begin() + 1);
  words[6] = code;
  words[7] = mode;
  words[16] = parameter;
  return words;
}

// Lays out a map as 9 header words, a values of one axis, b values of the other, then a * b cells
// counting up from 0. MapWords(2, 3, 20) has the axes 20, 30 and 20, 120, 220 and the cells 0 to
// 5: 9 + 2 + 3 + 6 = 20 words, so word 0 is 40.
std::vector<std::uint16_t> MapWords(std::uint16_t a, std::uint16_t b, std::uint16_t first) {
  std::vector<std::uint16_t> words(9, 0);
  words[1] = a;
  words[2] = b;
  for (std::uint16_t k = 0; k < a; ++k) words.push_back(static_cast<std::uint16_t>(first + 10 * k));
  for (std::uint16_t k = 0; k < b; ++k) words.push_back(static_cast<std::uint16_t>(first + 100 * k));
  // The product is taken in 32 bits without sign, as two 16-bit counts can exceed both 16 bits and
  // a signed int. The cell values wrap after 65535.
  for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(a) * b; ++k) words.push_back(static_cast<std::uint16_t>(k));
  words[0] = static_cast<std::uint16_t>(words.size() * 2);
  return words;
}

std::vector<std::uint16_t> EngineTable(std::uint16_t word1, std::uint16_t word6, std::uint16_t kinds,
                                       std::array<std::uint16_t, 4> sensors) {
  std::vector<std::uint16_t> words(17, 0);
  words[0] = 34;
  words[1] = word1;
  words[6] = word6;
  words[11] = kinds;
  // The four sensors fill words 13 to 16, the end of the 17-word table.
  std::copy(sensors.begin(), sensors.end(), words.begin() + 13);
  return words;
}

OutputsSetup::OutputsSetup() : commands{Command(kSyn1), Command(kSyn2)} {}

// Returns the index of the new command, which Pair takes. The constructor has already put in two
// commands, so the first one added to a fresh setup gets index 2 and, if it has no variable name,
// the name CMD_2.
std::size_t OutputsSetup::Add(Command command) {
  if (command.variable.empty()) command.variable = "CMD_" + std::to_string(commands.size());
  commands.push_back(std::move(command));
  return commands.size() - 1;
}

// Makes two commands each other's partner and opens both to kAllFamilies, replacing what they
// allowed before. An index outside the list throws from at, which is why the last line can index
// without a check.
void OutputsSetup::Pair(std::size_t a, std::size_t b) {
  commands.at(a).partner = static_cast<std::uint32_t>(b);
  commands.at(b).partner = static_cast<std::uint32_t>(a);
  commands[a].allowed = commands[b].allowed = kAllFamilies;
}

DataSet OutputsSetup::Build() const {
  DataSet set;
  set.machine.number = machine;
  set.machine.name = "ECU " + std::to_string(machine);
  set.machine.accessLevel = accessLevel;
  set.userValues = {{"VALUSER_LSTSEL", kListSel}, {"VALUSER_LSTSXC", 0x10}, {"VALUSER_LSTSYC", 0x20},
                    {"VALUSER_LSTPIL", 0x40},     {"VALUSER_LSTPID", 0x80}};
  std::int32_t next = kFirstId;
  // The header comes first and the entries are appended later. A word that is not filled in stays
  // 0, as word 1 does without a configuration text.
  std::vector<std::int32_t> table(kHeaderWords, 0);
  // The order of the Numbered calls fixes the ids: these four items get 100 to 103, and what
  // follows is numbered according to the options set.
  table[2] = Numbered(set, next, WordsItem(kSummary, WithSizeWord({}))).id;
  table[3] = Numbered(set, next, WordsItem(kSensorHeader, sensorHeader)).id;
  table[4] = Numbered(set, next, IntItem(kBanksHeader, banksValue)).id;
  table[5] = Numbered(set, next, IntItem(kEngineHeader, engineValue)).id;
  // The header has room for six values here, words 6 to 11.
  std::copy(peakHold.begin(), peakHold.end(), table.begin() + 6);
  if (phaseMaps) {
    Numbered(set, next, WordsItem(kPhaseMapMpc, MapWords(2, 3), ItemKind::Map));
    Numbered(set, next, WordsItem(kPhaseMapMpd, MapWords(2, 3), ItemKind::Map));
  }
  if (engineTable) Numbered(set, next, WordsItem(kEngineTable, *engineTable));
  if (configText) table[1] = Numbered(set, next, TextItem(kConfigText, *configText)).id;
  for (const std::string& name : fncItems) set.fncItems[name] = 1;
  for (const std::string& name : supItems) set.supItems[name] = 1;
  // Indexing alone creates the dialog with no entries, so the host knows it but finds nothing in
  // it.
  for (const std::string& name : dlgItems) set.dlgItems[name];
  for (const DataItem& data : dataItems) {
    Item item = IntItem(data.name, 0);
    item.kind = data.kind;
    item.flag23 = data.flag23;
    item.flag24 = data.flag24;
    // An id given by the setup is kept and does not advance the running number; an id of 0 asks
    // for the next one.
    if (data.id) set.Add(item).id = data.id;
    else Numbered(set, next, item);
  }
  if (pidObjects) {
    for (const std::string& map : kPidMaps) Numbered(set, next, WordsItem(map, MapWords(2, 3), ItemKind::Map));
    for (const auto* names : {&kPidDefaults, &kCamshaftObjects, &kMotorObjects})
      for (const std::string& name : *names) Numbered(set, next, IntItem(name, 0));
  }

  for (std::size_t k = 0; k < commands.size(); ++k) {
    const Command& c = commands[k];
    // Entry layout: word 0 is the variable's id, 1 and 2 the maps, 3 and 4 their companions, 5 the
    // settings text, 6 the hardware, 7 onwards the allowed families and 15 the partner. Without a
    // map its two words stay 0.
    std::vector<std::int32_t> entry(kEntryWords, 0);
    Item variable = WordsItem(c.variable, c.record, ItemKind::Variable);
    variable.label = c.label.empty() ? "Output " + std::to_string(k) : c.label;
    entry[0] = Numbered(set, next, variable).id;
    if (c.map1) {
      entry[1] = Numbered(set, next, WordsItem(Map1Of(c.variable), MapWords(2, 3), ItemKind::Map)).id;
      entry[3] = Numbered(set, next, IntItem(Companion1Of(c.variable), 0)).id;
    }
    if (c.map2) {
      // The second map starts its axes at 20, so its contents can be told from those of a map
      // built with another start.
      entry[2] = Numbered(set, next, WordsItem(Map2Of(c.variable), MapWords(2, 3, 20), ItemKind::Map)).id;
      entry[4] = Numbered(set, next, IntItem(Companion2Of(c.variable), 0)).id;
    }
    entry[5] = Numbered(set, next, TextItem(SettingsOf(c.variable), "")).id;
    entry[6] = static_cast<std::int32_t>(c.hardware);
    // Words 7 to 14 leave room for eight families; a ninth would land on the partner's word. The
    // family at index 6 is in word 13, which WatchPhaseMaps reads.
    for (std::size_t f = 0; f < c.allowed.size(); ++f) entry[7 + f] = static_cast<std::int32_t>(c.allowed[f]);
    entry[15] = static_cast<std::int32_t>(c.partner);
    table.insert(table.end(), entry.begin(), entry.end());
  }
  // The byte size is taken once the entries are in. Two commands give 12 + 2 * 16 = 44 words, so
  // 176 bytes.
  table[0] = static_cast<std::int32_t>(table.size() * 4);
  Item commandTable;
  commandTable.name = kCommandTable;
  commandTable.kind = ItemKind::Table;
  commandTable.form = DataForm::Ints;
  commandTable.ints = table;
  Numbered(set, next, commandTable);
  set.runs.push_back(Run{"Kestun", "RUNSETCMD", kCommandTable, "SAVSETCMD"});
  return set;
}

// Needs a set that holds the command table, as Build makes it. A word past its end throws.
std::int32_t TableWord(const DataSet& set, std::size_t word) { return set.Find(kCommandTable)->ints.at(word); }

void WatchPhaseMaps(TestHost& host, std::int32_t machine, const std::string& commandTable, Notify notify) {
  WatchPhaseMaps(host, machine, commandTable, std::move(notify), TestHost::Timing::Inside);
}

void WatchOutputs(TestHost& host, std::int32_t machine, const std::string& commandTable, Notify notify) {
  WatchPhaseMaps(host, machine, commandTable, notify);
  WatchCommandVariables(host, machine, commandTable, notify);
  WatchHeaderItems(host, machine, commandTable, notify);
}

// Asks for a VALSETCMD notice on the variable of each command in the table. Without the table
// nothing is watched, while a machine unknown to the host throws from Set.
void WatchCommandVariables(TestHost& host, std::int32_t machine, const std::string& commandTable, Notify notify,
                           TestHost::Timing timing) {
  const DataSet& set = host.Set(machine);
  const Item* table = set.Find(commandTable);
  if (!table) return;
  const std::vector<std::int32_t>& words = table->ints;
  // Only whole entries are read: a table of 50 words has entries at 12 and 28, and the last 6
  // words are left alone.
  for (std::size_t entry = kHeaderWords; entry + kEntryWords <= words.size(); entry += kEntryWords) {
    std::string variable = NameOf(set, words[entry]);
    if (!variable.empty()) host.Watch({kPlugin, machine, variable, "VALSETCMD"}, timing, notify);
  }
}

// Watches the items behind header words 3, 4 and 5, and the engine table by its name because the
// header holds no id for it. These notices are deferred, so they arrive when RunDeferred is
// called.
void WatchHeaderItems(TestHost& host, std::int32_t machine, const std::string& commandTable, Notify notify) {
  const DataSet& set = host.Set(machine);
  const Item* table = set.Find(commandTable);
  if (!table || table->ints.size() < kHeaderWords) return;
  auto watch = [&](const std::string& item, const char* noticeExport) {
    if (!item.empty()) host.Watch({kPlugin, machine, item, noticeExport}, TestHost::Timing::After, notify);
  };
  watch(NameOf(set, table->ints[3]), "SENSETCMD");
  watch(NameOf(set, table->ints[4]), "BNKSETCMD");
  watch(NameOf(set, table->ints[5]), "ENGSETCMD");
  watch(kEngineTable, "MOTSETCMD");
}

void Connect(TestHost& host, const Notify& notify, std::int32_t machine) {
  // The state is set before the notice, so a plug-in that asks for the connection while handling
  // it already reads 1.
  host.Set(machine).machine.connection = 1;
  notify("CONSETCMD", machine, "");
  host.RunDeferred();
}

void Disconnect(TestHost& host, Plugin& plugin, std::int32_t machine) {
  // As in Connect, the new state comes first: a request made inside DECSETCMD reads -1.
  host.Set(machine).machine.connection = -1;
  plugin.CallInts("DECSETCMD", machine, 0);
  host.RunDeferred();
}

// Wraps the edit between the notices IMASETCMD and EMASETCMD. Deferred work of the opening notice
// is run before the edit starts, so that it does not mix with the edit's own.
void MassEdit(TestHost& host, const Notify& notify, std::int32_t machine, const std::function<void()>& edit) {
  notify("IMASETCMD", machine, "");
  host.RunDeferred();
  edit();
  notify("EMASETCMD", machine, "");
  host.RunDeferred();
}

void HostWrite(TestHost& host, std::int32_t machine, const std::string& item, const std::vector<std::uint16_t>& words) {
  WriteBytes(host, machine, item, words.data(), static_cast<std::int32_t>(words.size() * 2));
}

void HostWrite(TestHost& host, std::int32_t machine, const std::string& item, std::int32_t value) {
  // Size -1 marks a single int, which also turns the written item into an int item in the host.
  WriteBytes(host, machine, item, &value, -1);
}

// Watches the two phase maps by name, then the second map of each command whose word 13 has the
// matching bit. A value of 6 has both bits, so that map gets both notices; Watch drops a repeated
// pair of map and notice.
void WatchPhaseMaps(TestHost& host, std::int32_t machine, const std::string& commandTable, Notify notify,
                    TestHost::Timing timing) {
  const DataSet& set = host.Set(machine);
  const Item* table = set.Find(commandTable);
  if (!table) return;
  auto watch = [&](const std::string& map, const char* noticeExport) {
    if (!map.empty()) host.Watch({kPlugin, machine, map, noticeExport}, timing, notify);
  };
  watch(kPhaseMapMpc, "VALMPCCMD");
  watch(kPhaseMapMpd, "VALMPDCMD");
  const std::vector<std::int32_t>& words = table->ints;
  for (std::size_t entry = kHeaderWords; entry + kEntryWords <= words.size(); entry += kEntryWords) {
    // An id whose low 16 bits are 0 counts as no map and leaves the name empty, which the lambda
    // skips.
    std::string secondMap = words[entry + 2] & 0xFFFF ? NameOf(set, words[entry + 2]) : std::string();
    std::int32_t synchronous = words[entry + 13];
    if (synchronous & 0x2) watch(secondMap, "VALMPCCMD");
    if (synchronous & 0x4) watch(secondMap, "VALMPDCMD");
  }
}

}  // namespace host::outputs
