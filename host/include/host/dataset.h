// The host's calibration data set as the test host keeps it: named items with their data and
// attributes, user values, action rights and targets, function, supervision and dialog items,
// and the machine. Loaded from and saved to JSON.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {

enum class ItemKind : std::int32_t { Variable = 0, Table = 1, Map = 2 };
enum class DataForm { Int, Words, Ints, Text, Raw };

struct Item {
  std::string name;
  std::int32_t id = 0;
  ItemKind kind = ItemKind::Variable;

  DataForm form = DataForm::Int;
  std::int32_t value = 0;             // Int
  std::vector<std::uint16_t> words;   // Words: word 0 holds the byte size
  std::vector<std::int32_t> ints;     // Ints: element 0 holds the byte size
  std::string text;                   // Text: read whole, with its NUL
  std::vector<std::uint8_t> raw;      // Raw

  std::int32_t accessWord = static_cast<std::int32_t>(0x80000000u);
  std::int32_t flag10 = 1, flag12 = 1, flag23 = 0, flag24 = 0, flag28 = 0;
  std::int32_t enabled = 1;
  std::int32_t valid = 1;
  std::optional<std::int32_t> errorMark;  // last SetDataError
  std::optional<std::pair<std::int32_t, std::int32_t>> range;
  std::optional<std::int32_t> defaultValue;
  std::int32_t listMask = 0;
  std::int32_t state = 0;
  std::string label, comment;
  std::vector<std::string> titles, help, prefixes, valueTexts;
  std::map<std::int32_t, std::string> formats;  // FormatValue: raw value -> text (else decimal)
  std::optional<std::string> valueText;         // GetValueText (else the int value in decimal)
  std::int32_t verticalInput = -1, horizontalInput = -1;
  std::int32_t editing = 0;
  std::vector<std::uint16_t> editWords;
  std::int32_t editVerticalInput = -1, editHorizontalInput = -1;
  std::int32_t axisSelect = 0;
  std::int32_t transferError = 0;
  std::string transferErrorText;

  // The bytes ReadData answers.
  std::vector<std::uint8_t> DataBytes() const;
};

struct Machine {
  std::int32_t number = 8;
  std::int32_t generation = 8;
  std::string name = "ECU";
  std::int32_t connection = 1;
  std::int32_t accessLevel = 1;
  std::int32_t hostTime = 0;
  std::int32_t hostVersion = 0x50000;
  std::int32_t language = 1033;
};

// A configuration a plug-in runs (what vekhost check runs).
struct Run {
  std::string plugin;     // library name without extension, for example "Dralen"
  std::string runExport;  // for example "RUNSETGEA"
  std::string name;       // the argument, for example the descriptor variable
  std::string saveExport; // the save query asked after the run, may be empty
};

struct DataSet {
  Machine machine;
  std::vector<Item> items;
  std::map<std::string, std::int32_t> userValues;
  std::map<std::string, std::int32_t> actionRights;
  std::map<std::string, std::string> actionTargets;
  std::map<std::string, std::int32_t> fncItems, supItems;  // name -> answer of the query
  std::map<std::string, std::int32_t> fncStates, supStates;  // last enable written
  std::map<std::string, std::map<std::int32_t, std::int32_t>> dlgItems;  // name -> value -> state
  std::vector<Run> runs;

  Item* Find(const std::string& name);
  const Item* Find(const std::string& name) const;
  Item* FindById(std::int32_t id);
  // Adds an item (or replaces the one of that name); a zero id gets the next free one.
  Item& Add(Item item);
  std::int32_t NextId() const;
};

// Builders for items; `Table` prepends word 0 (the byte size) to the words given.
Item IntItem(std::string name, std::int32_t value);
Item TableItem(std::string name, std::vector<std::uint16_t> wordsAfterSize, ItemKind kind = ItemKind::Table);
Item WordsItem(std::string name, std::vector<std::uint16_t> words, ItemKind kind = ItemKind::Table);
// A table of 32-bit ints, all of them (element 0 holds the size in bytes).
Item IntsItem(std::string name, std::vector<std::int32_t> ints);
Item TextItem(std::string name, std::string text);
std::vector<std::uint16_t> WithSizeWord(std::vector<std::uint16_t> wordsAfterSize);

// A data set that cannot be loaded. The message names the place in the document (for example
// machine.number or items[3].words[2], indices counted from 0) and what was expected there.
struct DataSetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Both throw DataSetError (LoadDataSet with the file's path in front of the message) for a
// document that is not JSON, not an object, holds a value of the wrong type or out of range,
// an item without a name, or two items with one name or one identifier. Items without an
// identifier get the next free ones, in their order.
DataSet LoadDataSet(const std::string& path);
DataSet ParseDataSet(const std::string& json);
std::string DataSetToJson(const DataSet& dataSet);
void SaveDataSet(const DataSet& dataSet, const std::string& path);

}  // namespace host
