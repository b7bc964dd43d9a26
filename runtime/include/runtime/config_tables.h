// The two configuration tables through which the plug-ins learn of each other's configuration,
// both 16-bit word tables whose word 0 holds the size in bytes, followed by fixed-size entries:
//
//   sensor configuration table (the inputs plug-in's summary), 16 words per measurement:
//     0, 1   identifier of the measurement's variable, low and high 16 bits
//     6      channel type code (see type_codes.h)
//   command configuration table (written by the outputs plug-in), 3 words per output:
//     0      configuration code of the output
//     1, 2   identifier of the output's configuration variable, low and high 16 bits
//
// A table is usable when it holds at least one entry and nothing besides word 0 and whole
// entries. How a plug-in finds the table and checks its access class is its own.
//
//   SensorConfigTable sensors(ctx.sensorTable);
//   for (int i = 0; i < sensors.EntryCount(); ++i)
//     if (sensors.IsMeasured(i)) measured.insert(sensors.Identifier(i));
//
// The views read the words they are given, which must outlive them. Every accessor is safe for
// any words and any index: an unusable table has no entry, and an entry outside
// 0..EntryCount() - 1 has identifier -1 (none), type code 0xFFFF (no input) and configuration
// code 0 (no configuration).
#pragma once

#include <cstdint>
#include <span>

class ConfigTableView {
 public:
  bool IsUsable() const;
  int EntryCount() const;
  // The variable identifier of an entry, from its low and high words.
  std::int32_t Identifier(int entry) const;

 protected:
  ConfigTableView(std::span<const std::uint16_t> words, std::size_t entryWords, std::size_t identifierWord)
      : words_(words), entryWords_(entryWords), identifierWord_(identifierWord) {}
  // Word `word` of an entry; `outside` for an entry outside the table.
  std::uint16_t EntryWord(int entry, std::size_t word, std::uint16_t outside) const;

 private:
  std::span<const std::uint16_t> words_;
  std::size_t entryWords_;
  std::size_t identifierWord_;
};

class SensorConfigTable : public ConfigTableView {
 public:
  static constexpr std::size_t kEntryWords = 16;
  explicit SensorConfigTable(std::span<const std::uint16_t> words) : ConfigTableView(words, kEntryWords, 0) {}

  std::uint16_t TypeCode(int entry) const;
  // The entry's type code is a measured type (IsMeasuredType).
  bool IsMeasured(int entry) const;
};

class CommandConfigTable : public ConfigTableView {
 public:
  static constexpr std::size_t kEntryWords = 3;
  explicit CommandConfigTable(std::span<const std::uint16_t> words) : ConfigTableView(words, kEntryWords, 1) {}

  std::uint16_t ConfigurationCode(int entry) const;
  // Some entry carries the configuration code; false on an unusable table.
  bool HasCode(std::uint16_t code) const;
};
