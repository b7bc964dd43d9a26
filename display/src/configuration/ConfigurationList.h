// The list of the machine configuration display while it fills: the rows appended so far, the
// machine context with its two configuration tables, and the tests every section makes of the
// host's items. The names of the tables' entries are resolved once, when the fill starts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/controls.h"
#include "platform/cstring.h"
#include "runtime/config_tables.h"

class CVekEtaContext;

class ConfigurationList {
 public:
  ConfigurationList(CVekEtaContext& ctx, CListCtrl& list, std::int32_t& rowCount);

  // A row at the end of the list: the label in column 0, the value in column 1 (left unset
  // without one).
  void Row(const CString& label, const CString& value = CString());
  void Row(std::uint32_t labelId, const CString& value = CString());
  // A row with no label.
  void Value(const CString& value);
  void Value(std::uint32_t valueId);
  // The empty row that separates sections.
  void EmptyRow();
  std::int32_t RowCount() const { return rowCount_; }

  // The item is known to the host (silent).
  bool Exists(const char* name);
  // The item's access class is 1.
  bool IsClassOne(const char* name);
  // The item read as one int, or as 16-bit words (failures reported by the read).
  bool ReadInt(const char* name, std::int32_t& value);
  bool ReadWords(const char* name, std::vector<std::uint16_t>& words);
  // The item read as 16-bit words, exactly that many.
  bool ReadTable(const char* name, std::size_t words, std::vector<std::uint16_t>& table);
  // The item's value text (row 0, column 0), without its surrounding white space.
  bool ReadTrimmedValueText(const char* name, CString& text);
  // The item's host label; empty when the host does not give it (reported by the read).
  CString Label(const char* name);

  // Some entry of the sensor table bears the name and is measured.
  bool IsMeasured(const char* name) const;
  // The first entry bearing the name, or -1.
  int FirstSensorNamed(const char* name) const;
  // Some entry of the command table carries the code.
  bool HasCode(std::uint16_t code) const;
  // One of the codes.
  bool HasAnyCode(std::initializer_list<std::uint16_t> codes) const;

 private:
  // The context's tables as this fill found them (before the views over them): a begin of the
  // display that the host makes while the fill shows a message reads the context's tables again.
  const std::vector<std::uint16_t> sensorWords_, commandWords_;

 public:
  const SensorConfigTable sensors;
  const CommandConfigTable commands;
  // Each command entry's configuration variable, when its identifier resolves.
  std::vector<std::optional<CStringA>> outputNames;

 private:
  CVekEtaContext& context_;
  CListCtrl& list_;
  std::int32_t& rowCount_;
  // Each sensor entry's name; empty when its identifier has none.
  std::vector<CStringA> sensorNames_;
};

// Text of an unsigned number.
CString Number(std::uint32_t value);
