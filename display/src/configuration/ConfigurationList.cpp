/*
 * Gives the sections of the display one object that appends rows and answers their questions about
 * items and tables. Construction copies both tables and resolves their identifiers to names.
 * Searches by name then use the stored names, while existence, access class and values are asked
 * through the context on each call. The row counter belongs to the caller and moves on by one per
 * row.
 */
#include "configuration/ConfigurationList.h"

#include <algorithm>

#include "core/CVekEtaContext.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

namespace {
constexpr std::int32_t kClassOne = 1;
}  // namespace

ConfigurationList::ConfigurationList(CVekEtaContext& ctx, CListCtrl& list, std::int32_t& rowCount)
    : sensorWords_(ctx.sensorTable),
      commandWords_(ctx.commandTable),
      sensors(sensorWords_),
      commands(commandWords_),
      context_(ctx),
      list_(list),
      rowCount_(rowCount) {
  for (int entry = 0; entry < sensors.EntryCount(); ++entry) {
    CStringA name;
    ResolveVariableName(context_, sensors.Identifier(entry), name);
    // The name goes in even when resolving fails, so index n here stays entry n of the sensor
    // table, which IsMeasured relies on.
    sensorNames_.push_back(name);
  }
  for (int entry = 0; entry < commands.EntryCount(); ++entry) {
    CStringA name;
    // An unresolved command keeps its place as nullopt, so these names also run parallel to their
    // entries.
    if (ResolveVariableName(context_, commands.Identifier(entry), name)) outputNames.emplace_back(name);
    else outputNames.emplace_back(std::nullopt);
  }
}

void ConfigurationList::Row(const CString& label, const CString& value) {
  const int row = list_.InsertItem(rowCount_, label);
  if (!value.IsEmpty()) list_.SetItemText(row, 1, value);
  ++rowCount_;
}

void ConfigurationList::Row(std::uint32_t labelId, const CString& value) { Row(LoadResStringW(labelId), value); }
void ConfigurationList::Value(const CString& value) { Row(CString(), value); }
void ConfigurationList::Value(std::uint32_t valueId) { Row(CString(), LoadResStringW(valueId)); }
void ConfigurationList::EmptyRow() { Row(CString()); }

bool ConfigurationList::Exists(const char* name) { return VariableExists(context_, name) != 0; }

bool ConfigurationList::IsClassOne(const char* name) { return GetVariableAccess(context_, name) == kClassOne; }

bool ConfigurationList::ReadInt(const char* name, std::int32_t& value) { return ReadDataInt(context_, name, value) != 0; }

bool ConfigurationList::ReadWords(const char* name, std::vector<std::uint16_t>& words) {
  return ReadDataWords(context_, name, words) != 0;
}

bool ConfigurationList::ReadTable(const char* name, std::size_t words, std::vector<std::uint16_t>& table) {
  // A read of the wrong length returns false but leaves its words in table: with 4 asked for and 5
  // read, table holds 5.
  return ReadWords(name, table) && table.size() == words;
}

bool ConfigurationList::ReadTrimmedValueText(const char* name, CString& text) {
  if (!ReadValueText(context_, name, text, 0, 0)) return false;
  text.Trim();
  return true;
}

CString ConfigurationList::Label(const char* name) {
  CStringA label;
  ReadItemTitle(context_, name, label);
  return CString(label);
}

bool ConfigurationList::IsMeasured(const char* name) const {
  // The search goes on past an unmeasured entry: with the name at entries 0 and 2 and only 2
  // measured, this returns true, while FirstSensorNamed gives 0.
  for (int entry = 0; entry < sensors.EntryCount(); ++entry)
    if (sensorNames_[static_cast<std::size_t>(entry)] == name && sensors.IsMeasured(entry)) return true;
  return false;
}

int ConfigurationList::FirstSensorNamed(const char* name) const {
  const auto named = std::find(sensorNames_.begin(), sensorNames_.end(), CStringA(name));
  return named == sensorNames_.end() ? -1 : static_cast<int>(named - sensorNames_.begin());
}

bool ConfigurationList::HasCode(std::uint16_t code) const { return commands.HasCode(code); }

bool ConfigurationList::HasAnyCode(std::initializer_list<std::uint16_t> codes) const {
  // An empty list of codes gives false.
  return std::any_of(codes.begin(), codes.end(), [this](std::uint16_t code) { return HasCode(code); });
}

CString Number(std::uint32_t value) {
  CString text;
  text.Format(L"%u", value);
  return text;
}
