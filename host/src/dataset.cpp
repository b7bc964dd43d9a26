#include "host/dataset.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace host {

using nlohmann::json;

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

std::int32_t DataSet::NextId() const {
  std::int32_t next = 1;
  for (const auto& item : items) next = std::max(next, item.id + 1);
  return next;
}

Item& DataSet::Add(Item item) {
  if (item.id == 0) item.id = NextId();
  if (Item* existing = Find(item.name)) {
    *existing = std::move(item);
    return *existing;
  }
  items.push_back(std::move(item));
  return items.back();
}

std::vector<std::uint16_t> WithSizeWord(std::vector<std::uint16_t> wordsAfterSize) {
  wordsAfterSize.insert(wordsAfterSize.begin(), static_cast<std::uint16_t>((wordsAfterSize.size() + 1) * 2));
  return wordsAfterSize;
}

Item IntItem(std::string name, std::int32_t value) {
  Item item;
  item.name = std::move(name);
  item.value = value;
  return item;
}

Item WordsItem(std::string name, std::vector<std::uint16_t> words, ItemKind kind) {
  Item item;
  item.name = std::move(name);
  item.kind = kind;
  item.form = DataForm::Words;
  item.words = std::move(words);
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

ItemKind KindFromName(const std::string& name) {
  if (name == "table") return ItemKind::Table;
  if (name == "map") return ItemKind::Map;
  if (name == "variable") return ItemKind::Variable;
  throw std::runtime_error("unknown item kind \"" + name + "\"");
}

template <class T>
void Get(const json& j, const char* key, T& out) {
  if (j.contains(key)) out = j.at(key).get<T>();
}

Item ItemFromJson(const json& j) {
  Item item;
  item.name = j.at("name").get<std::string>();
  Get(j, "id", item.id);
  if (j.contains("kind")) item.kind = KindFromName(j.at("kind").get<std::string>());
  if (j.contains("int")) {
    item.form = DataForm::Int;
    item.value = j.at("int").get<std::int32_t>();
  } else if (j.contains("table")) {
    item.form = DataForm::Words;
    item.words = WithSizeWord(j.at("table").get<std::vector<std::uint16_t>>());
    if (!j.contains("kind")) item.kind = ItemKind::Table;
  } else if (j.contains("words")) {
    item.form = DataForm::Words;
    item.words = j.at("words").get<std::vector<std::uint16_t>>();
    if (!j.contains("kind")) item.kind = ItemKind::Table;
  } else if (j.contains("ints")) {
    item.form = DataForm::Ints;
    item.ints = j.at("ints").get<std::vector<std::int32_t>>();
  } else if (j.contains("text")) {
    item.form = DataForm::Text;
    item.text = j.at("text").get<std::string>();
  } else if (j.contains("raw")) {
    item.form = DataForm::Raw;
    item.raw = j.at("raw").get<std::vector<std::uint8_t>>();
  }
  if (j.contains("accessWord")) item.accessWord = static_cast<std::int32_t>(j.at("accessWord").get<std::int64_t>());
  Get(j, "flag10", item.flag10);
  Get(j, "flag12", item.flag12);
  Get(j, "flag23", item.flag23);
  Get(j, "flag24", item.flag24);
  Get(j, "flag28", item.flag28);
  Get(j, "enabled", item.enabled);
  Get(j, "valid", item.valid);
  if (j.contains("errorMark")) item.errorMark = j.at("errorMark").get<std::int32_t>();
  if (j.contains("range")) item.range = j.at("range").get<std::pair<std::int32_t, std::int32_t>>();
  if (j.contains("default")) item.defaultValue = j.at("default").get<std::int32_t>();
  Get(j, "listMask", item.listMask);
  Get(j, "state", item.state);
  Get(j, "label", item.label);
  Get(j, "comment", item.comment);
  Get(j, "titles", item.titles);
  Get(j, "help", item.help);
  Get(j, "prefixes", item.prefixes);
  Get(j, "valueTexts", item.valueTexts);
  if (j.contains("formats"))
    for (auto& [raw, text] : j.at("formats").items()) item.formats[std::stoi(raw)] = text.get<std::string>();
  if (j.contains("valueText")) item.valueText = j.at("valueText").get<std::string>();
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

json ItemToJson(const Item& item) {
  json j;
  j["name"] = item.name;
  j["id"] = item.id;
  j["kind"] = KindName(item.kind);
  switch (item.form) {
    case DataForm::Int: j["int"] = item.value; break;
    case DataForm::Words: j["words"] = item.words; break;
    case DataForm::Ints: j["ints"] = item.ints; break;
    case DataForm::Text: j["text"] = item.text; break;
    case DataForm::Raw: j["raw"] = item.raw; break;
  }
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

}  // namespace

DataSet ParseDataSet(const std::string& text) {
  json j = json::parse(text);
  DataSet set;
  if (j.contains("machine")) {
    const json& m = j.at("machine");
    Get(m, "number", set.machine.number);
    Get(m, "generation", set.machine.generation);
    Get(m, "name", set.machine.name);
    Get(m, "connection", set.machine.connection);
    Get(m, "accessLevel", set.machine.accessLevel);
    Get(m, "hostTime", set.machine.hostTime);
    Get(m, "hostVersion", set.machine.hostVersion);
    Get(m, "language", set.machine.language);
  }
  if (j.contains("items"))
    for (const json& item : j.at("items")) set.Add(ItemFromJson(item));
  Get(j, "userValues", set.userValues);
  Get(j, "actionRights", set.actionRights);
  Get(j, "actionTargets", set.actionTargets);
  Get(j, "fnc", set.fncItems);
  Get(j, "sup", set.supItems);
  if (j.contains("dlg"))
    for (auto& [name, values] : j.at("dlg").items())
      for (auto& [value, state] : values.items()) set.dlgItems[name][std::stoi(value)] = state.get<std::int32_t>();
  if (j.contains("runs"))
    for (const json& r : j.at("runs")) {
      Run run;
      run.plugin = r.at("plugin").get<std::string>();
      run.runExport = r.at("export").get<std::string>();
      run.name = r.at("name").get<std::string>();
      Get(r, "save", run.saveExport);
      set.runs.push_back(run);
    }
  return set;
}

DataSet LoadDataSet(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open data set " + path);
  std::stringstream text;
  text << in.rdbuf();
  return ParseDataSet(text.str());
}

std::string DataSetToJson(const DataSet& set) {
  json j;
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
  json dlg = json::object();
  for (const auto& [name, values] : set.dlgItems)
    for (const auto& [value, state] : values) dlg[name][std::to_string(value)] = state;
  j["dlg"] = dlg;
  j["runs"] = json::array();
  for (const Run& run : set.runs)
    j["runs"].push_back({{"plugin", run.plugin}, {"export", run.runExport}, {"name", run.name}, {"save", run.saveExport}});
  return j.dump(2);
}

void SaveDataSet(const DataSet& set, const std::string& path) {
  std::ofstream out(path);
  if (!out) throw std::runtime_error("cannot write data set " + path);
  out << DataSetToJson(set) << '\n';
}

}  // namespace host
