/*
 * Holds the data a test host serves, a machine with its items, user values, rights and runs, and
 * converts it from and to JSON. Reading goes from LoadDataSet through ParseDataSet to small
 * readers that fill one structure each, and missing optional members leave the defaults in place.
 * Writing goes the other way from SaveDataSet through DataSetToJson, using the same member names
 * so that its output can be read back. Items can also be built in code with the helper functions
 * and put in a set with Add, which keeps names unique.
 */
#include "host/dataset.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "json_reader.h"

namespace host {

using nlohmann::json;

// Gives the item's data as a flat block, with numbers in the byte order of the running machine.
// Only the member that belongs to the form is used; the others are ignored. Text carries its
// closing zero, so "AB" gives three bytes and an empty text gives one.
std::vector<std::uint8_t> Item::DataBytes() const {
  std::vector<std::uint8_t> bytes;
  auto append = [&bytes](const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
  };
  switch (form) {
    case DataForm::Int: append(&value, sizeof value); break;
    case DataForm::Words: append(words.data(), words.size() * 2); break;
    case DataForm::Ints: append(ints.data(), ints.size() * 4); break;
    case DataForm::Text: append(text.c_str(), text.size() + 1); break;
    case DataForm::Raw: bytes = raw; break;
  }
  return bytes;
}

Item* DataSet::Find(const std::string& name) {
  for (auto& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

const Item* DataSet::Find(const std::string& name) const { return const_cast<DataSet*>(this)->Find(name); }

Item* DataSet::FindById(std::int32_t id) {
  for (auto& item : items)
    if (item.id == id) return &item;
  return nullptr;
}

// One past the highest identifier, and at least 1: identifiers 3 and 7 give 8, an empty set gives
// 1. Gaps below the highest are not filled.
std::int32_t DataSet::NextId() const {
  std::int32_t next = 1;
  for (const auto& item : items) next = std::max(next, item.id + 1);
  return next;
}

Item& DataSet::Add(Item item) {
  // An identifier of 0 stands for "none given". It is settled before the name is looked up, so a
  // replacement without an identifier gets a new one and does not take over that of the item it
  // replaces.
  if (item.id == 0) item.id = NextId();
  if (Item* existing = Find(item.name)) {
    *existing = std::move(item);
    // The replacement keeps the old item's position in the list.
    return *existing;
  }
  items.push_back(std::move(item));
  return items.back();
}

std::vector<std::uint16_t> WithSizeWord(std::vector<std::uint16_t> wordsAfterSize) {
  // The size counts the size word itself: {5, 6} becomes {6, 5, 6}, and an empty list becomes {2}.
  // Sixteen bits hold it for up to 32766 words after the size.
  wordsAfterSize.insert(wordsAfterSize.begin(), static_cast<std::uint16_t>((wordsAfterSize.size() + 1) * 2));
  return wordsAfterSize;
}

// Kind and form are not set here, so the item relies on the defaults of Item for both.
Item IntItem(std::string name, std::int32_t value) {
  Item item;
  item.name = std::move(name);
  item.value = value;
  return item;
}

// Takes the words as they are; a caller that needs a size in word 0 supplies it or goes through
// TableItem.
Item WordsItem(std::string name, std::vector<std::uint16_t> words, ItemKind kind) {
  Item item;
  item.name = std::move(name);
  item.kind = kind;
  item.form = DataForm::Words;
  item.words = std::move(words);
  return item;
}

Item IntsItem(std::string name, std::vector<std::int32_t> ints) {
  Item item;
  item.name = std::move(name);
  item.kind = ItemKind::Table;
  item.form = DataForm::Ints;
  item.ints = std::move(ints);
  return item;
}

Item TableItem(std::string name, std::vector<std::uint16_t> wordsAfterSize, ItemKind kind) {
  return WordsItem(std::move(name), WithSizeWord(std::move(wordsAfterSize)), kind);
}

Item TextItem(std::string name, std::string text) {
  Item item;
  item.name = std::move(name);
  item.form = DataForm::Text;
  item.text = std::move(text);
  return item;
}

namespace {

const char* KindName(ItemKind kind) {
  switch (kind) {
    case ItemKind::Table: return "table";
    case ItemKind::Map: return "map";
    case ItemKind::Variable: break;
  }
  return "variable";
}

ItemKind KindFromName(const JsonReader& j) {
  // Compares with the names KindName writes, so reading and writing share one spelling for each
  // kind.
  const std::string name = j.Text();
  for (ItemKind kind : {ItemKind::Variable, ItemKind::Table, ItemKind::Map})
    if (name == KindName(kind)) return kind;
  // No value is returned after this, so the function counts on Refuse not coming back.
  j.Refuse("\"variable\", \"table\" or \"map\"");
}

// These overloads let Get choose the conversion from the type of the field it fills. A field of a
// new type needs its own overload here.
void Read(const JsonReader& j, std::int32_t& out) { out = j.Int(); }
void Read(const JsonReader& j, std::string& out) { out = j.Text(); }
void Read(const JsonReader& j, std::vector<std::string>& out) { out = j.List(&JsonReader::Text); }
void Read(const JsonReader& j, std::vector<std::uint16_t>& out) { out = j.List(&JsonReader::Word); }
template <class T>
void Read(const JsonReader& j, std::map<std::string, T>& out) {
  // Each value is read by the overload for its own type, which also covers maps within maps. Keys
  // already in the map stay unless the document names them.
  for (const auto& [key, value] : j.Members()) Read(value, out[key]);
}

template <class T>
void Get(const JsonReader& j, const char* key, T& out) {
  // An absent key leaves the field untouched, so it keeps the value it had before.
  if (std::optional<JsonReader> member = j.Optional(key)) Read(*member, out);
}

// The item's data: the first of its data members, in this order. A word table without a kind
// is a table.
void ReadData(const JsonReader& j, Item& item) {
  if (auto v = j.Optional("int")) {
    item.form = DataForm::Int;
    item.value = v->Int();
    return;
  }
  // "table" is tried before "words", so it wins when an item has both.
  for (const char* words : {"table", "words"}) {
    if (auto v = j.Optional(words)) {
      item.form = DataForm::Words;
      item.words = v->List(&JsonReader::Word);
      // "table" lists the words after the size and "words" lists them all: "table": [5] and
      // "words": [4, 5] give the same data.
      if (words == std::string("table")) item.words = WithSizeWord(std::move(item.words));
      // Only a missing "kind" is filled in, because a stated one has been read already and must
      // not be overwritten.
      if (!j.Optional("kind")) item.kind = ItemKind::Table;
      return;
    }
  }
  if (auto v = j.Optional("ints")) {
    item.form = DataForm::Ints;
    item.ints = v->List(&JsonReader::Int);
  } else if (auto text = j.Optional("text")) {
    item.form = DataForm::Text;
    item.text = text->Text();
  } else if (auto raw = j.Optional("raw")) {
    item.form = DataForm::Raw;
    item.raw = raw->List(&JsonReader::Byte);
  }
}

Item ItemFromJson(const JsonReader& j) {
  Item item;
  item.name = j.Member("name").Name();
  Get(j, "id", item.id);
  if (auto kind = j.Optional("kind")) item.kind = KindFromName(*kind);
  // Has to follow the line that reads the kind, since ReadData may set the kind itself.
  ReadData(j, item);
  if (auto v = j.Optional("accessWord")) item.accessWord = v->Bits();
  Get(j, "flag10", item.flag10);
  Get(j, "flag12", item.flag12);
  Get(j, "flag23", item.flag23);
  Get(j, "flag24", item.flag24);
  Get(j, "flag28", item.flag28);
  Get(j, "enabled", item.enabled);
  Get(j, "valid", item.valid);
  if (auto v = j.Optional("errorMark")) item.errorMark = v->Int();
  if (auto v = j.Optional("range")) item.range = v->IntPair();
  if (auto v = j.Optional("default")) item.defaultValue = v->Int();
  Get(j, "listMask", item.listMask);
  Get(j, "state", item.state);
  Get(j, "label", item.label);
  Get(j, "comment", item.comment);
  Get(j, "titles", item.titles);
  Get(j, "help", item.help);
  Get(j, "prefixes", item.prefixes);
  Get(j, "valueTexts", item.valueTexts);
  // JSON keys are strings, so each raw value is turned back into an integer here; ItemToJson
  // writes it with to_string.
  if (auto formats = j.Optional("formats"))
    for (const auto& [raw, text] : formats->Members()) item.formats[formats->IntKey(raw)] = text.Text();
  if (auto text = j.Optional("valueText")) item.valueText = text->Text();
  Get(j, "verticalInput", item.verticalInput);
  Get(j, "horizontalInput", item.horizontalInput);
  Get(j, "editing", item.editing);
  Get(j, "editWords", item.editWords);
  Get(j, "editVerticalInput", item.editVerticalInput);
  Get(j, "editHorizontalInput", item.editHorizontalInput);
  Get(j, "axisSelect", item.axisSelect);
  Get(j, "transferError", item.transferError);
  Get(j, "transferErrorText", item.transferErrorText);
  return item;
}

// Writes an item so that ItemFromJson restores it. The kind is always written, so the reader's
// fallback to a table never applies to this output. Optional and empty members are mostly left
// out, and reading then keeps their defaults.
json ItemToJson(const Item& item) {
  json j;
  j["name"] = item.name;
  j["id"] = item.id;
  j["kind"] = KindName(item.kind);
  switch (item.form) {
    case DataForm::Int: j["int"] = item.value; break;
    // Written as "words" and not as "table": the size word is already in the data, and "table"
    // would put a second one in front.
    case DataForm::Words: j["words"] = item.words; break;
    case DataForm::Ints: j["ints"] = item.ints; break;
    case DataForm::Text: j["text"] = item.text; break;
    case DataForm::Raw: j["raw"] = item.raw; break;
  }
  // Goes through the unsigned type so that the bits appear as a non-negative number: -1 is written
  // as 4294967295.
  j["accessWord"] = static_cast<std::int64_t>(static_cast<std::uint32_t>(item.accessWord));
  j["flag10"] = item.flag10;
  j["flag12"] = item.flag12;
  j["flag23"] = item.flag23;
  j["flag24"] = item.flag24;
  j["flag28"] = item.flag28;
  j["enabled"] = item.enabled;
  j["valid"] = item.valid;
  if (item.errorMark) j["errorMark"] = *item.errorMark;
  if (item.range) j["range"] = *item.range;
  if (item.defaultValue) j["default"] = *item.defaultValue;
  j["listMask"] = item.listMask;
  j["state"] = item.state;
  if (!item.label.empty()) j["label"] = item.label;
  if (!item.comment.empty()) j["comment"] = item.comment;
  if (!item.titles.empty()) j["titles"] = item.titles;
  if (!item.help.empty()) j["help"] = item.help;
  if (!item.prefixes.empty()) j["prefixes"] = item.prefixes;
  if (!item.valueTexts.empty()) j["valueTexts"] = item.valueTexts;
  if (!item.formats.empty()) {
    json formats;
    for (const auto& [raw, text] : item.formats) formats[std::to_string(raw)] = text;
    j["formats"] = formats;
  }
  if (item.valueText) j["valueText"] = *item.valueText;
  j["verticalInput"] = item.verticalInput;
  j["horizontalInput"] = item.horizontalInput;
  if (item.editing) j["editing"] = item.editing;
  if (!item.editWords.empty()) j["editWords"] = item.editWords;
  j["editVerticalInput"] = item.editVerticalInput;
  j["editHorizontalInput"] = item.editHorizontalInput;
  j["axisSelect"] = item.axisSelect;
  if (item.transferError) j["transferError"] = item.transferError;
  if (!item.transferErrorText.empty()) j["transferErrorText"] = item.transferErrorText;
  return j;
}

void ReadMachine(const JsonReader& m, Machine& machine) {
  Get(m, "number", machine.number);
  Get(m, "generation", machine.generation);
  Get(m, "name", machine.name);
  Get(m, "connection", machine.connection);
  Get(m, "accessLevel", machine.accessLevel);
  Get(m, "hostTime", machine.hostTime);
  Get(m, "hostVersion", machine.hostVersion);
  Get(m, "language", machine.language);
}

// Every item has its own name and its own identifier; the ones given none get the next free.
void ReadItems(const JsonReader& items, DataSet& set) {
  // These two maps serve the messages: a clash names the place of the item that had the name or
  // identifier first.
  std::map<std::string, std::string> names;  // -> the place of the item
  std::map<std::int32_t, std::string> ids;
  for (const JsonReader& element : items.Elements()) {
    Item item = ItemFromJson(element);
    if (auto other = names.find(item.name); other != names.end())
      element.Member("name").Fail("\"" + item.name + "\" is already the name of " + other->second);
    // Any number of items may have the identifier 0, as it means that none was given.
    if (auto other = ids.find(item.id); item.id != 0 && other != ids.end())
      element.Member("id").Fail(std::to_string(item.id) + " is already the identifier of " + other->second);
    names[item.name] = element.Place();
    if (item.id != 0) ids[item.id] = element.Place() + " \"" + item.name + "\"";
    // Comes last in the loop because it moves the item, whose name and identifier are used above.
    set.items.push_back(std::move(item));
  }
  // Numbering waits until all items are read, so a given identifier further down cannot clash with
  // an assigned one. With identifiers none, 5 and none, the two open ones become 6 and 7.
  std::int32_t next = set.NextId();
  for (Item& item : set.items)
    if (item.id == 0) item.id = next++;
}

Run RunFromJson(const JsonReader& r) {
  Run run;
  run.plugin = r.Member("plugin").Name();
  run.runExport = r.Member("export").Name();
  run.name = r.Member("name").Text();
  Get(r, "save", run.saveExport);
  return run;
}

}  // namespace

DataSet ParseDataSet(const std::string& text) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& error) {
    // Turned into a DataSetError so that LoadDataSet can catch it and put the path in front.
    throw DataSetError(error.what());
  }
  const JsonReader j(document, "");
  DataSet set;
  j.Object();
  if (auto machine = j.Optional("machine")) ReadMachine(*machine, set.machine);
  if (auto items = j.Optional("items")) ReadItems(*items, set);
  Get(j, "userValues", set.userValues);
  Get(j, "actionRights", set.actionRights);
  Get(j, "actionTargets", set.actionTargets);
  Get(j, "fnc", set.fncItems);
  Get(j, "sup", set.supItems);
  // The outer key is a name, the inner one an integer written as a string: {"A": {"2": 1}} sets
  // dlgItems["A"][2] to 1. A name with no values leaves no entry.
  if (auto dlg = j.Optional("dlg"))
    for (const auto& [name, values] : dlg->Members())
      for (const auto& [value, state] : values.Members()) set.dlgItems[name][values.IntKey(value)] = state.Int();
  if (auto runs = j.Optional("runs"))
    for (const JsonReader& run : runs->Elements()) set.runs.push_back(RunFromJson(run));
  return set;
}

DataSet LoadDataSet(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw DataSetError("cannot open data set " + path);
  std::stringstream text;
  text << in.rdbuf();
  try {
    return ParseDataSet(text.str());
  } catch (const DataSetError& error) {
    // Raised again with the path, since ParseDataSet sees only the text and cannot tell which file
    // it came from.
    throw DataSetError(path + ": " + error.what());
  }
}

std::string DataSetToJson(const DataSet& set) {
  json j;
  // A braced list of pairs that each start with a string becomes a JSON object, here and for the
  // runs below.
  j["machine"] = {{"number", set.machine.number},         {"generation", set.machine.generation},
                  {"name", set.machine.name},             {"connection", set.machine.connection},
                  {"accessLevel", set.machine.accessLevel}, {"hostTime", set.machine.hostTime},
                  {"hostVersion", set.machine.hostVersion}, {"language", set.machine.language}};
  j["items"] = json::array();
  for (const Item& item : set.items) j["items"].push_back(ItemToJson(item));
  j["userValues"] = set.userValues;
  j["actionRights"] = set.actionRights;
  j["actionTargets"] = set.actionTargets;
  j["fnc"] = set.fncItems;
  j["sup"] = set.supItems;
  // Started as an object so that a set without such values writes {} and not null; the arrays for
  // items and runs are set up for the same reason.
  json dlg = json::object();
  for (const auto& [name, values] : set.dlgItems)
    for (const auto& [value, state] : values) dlg[name][std::to_string(value)] = state;
  j["dlg"] = dlg;
  j["runs"] = json::array();
  for (const Run& run : set.runs)
    j["runs"].push_back({{"plugin", run.plugin}, {"export", run.runExport}, {"name", run.name}, {"save", run.saveExport}});
  // Indents by two spaces. With the library's default settings, a string that is not valid UTF-8
  // makes dump throw.
  return j.dump(2);
}

void SaveDataSet(const DataSet& set, const std::string& path) {
  std::ofstream out(path);
  if (!out) throw std::runtime_error("cannot write data set " + path);
  out << DataSetToJson(set) << '\n';
}

}  // namespace host
