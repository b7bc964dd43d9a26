// The views of the sensor and command configuration tables: which tables are usable, and what
// each entry says, for any words and any index.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/config_tables.h"

namespace {

using Words = std::vector<std::uint16_t>;

// Word 0 holds the byte size; the words the views do not read are filled with 0x5A5A.
Words SensorTable(const std::vector<std::pair<std::uint32_t, std::uint16_t>>& entries) {
  // A placeholder for the size, which is known only once all entries have been added.
  Words words = {0};
  for (const auto& [id, type] : entries) {
    Words entry(SensorConfigTable::kEntryWords, 0x5A5A);
    // The identifier is split low word first: 0x00030010 is stored as 0x0010, 0x0003.
    entry[0] = static_cast<std::uint16_t>(id);
    entry[1] = static_cast<std::uint16_t>(id >> 16);
    entry[6] = type;
    words.insert(words.end(), entry.begin(), entry.end());
  }
  // The size counts the size word itself, at two bytes a word: one 16-word entry makes 17 words,
  // so 34.
  words[0] = static_cast<std::uint16_t>(2 * words.size());
  return words;
}

// An entry is three words: the code, then the identifier's low and high halves. A single entry
// {0x4001, 0x00020005} gives the words 8, 0x4001, 0x0005, 0x0002.
Words CommandTable(const std::vector<std::pair<std::uint16_t, std::uint32_t>>& entries) {
  Words words = {0};
  for (const auto& [code, id] : entries) {
    words.push_back(code);
    words.push_back(static_cast<std::uint16_t>(id));
    words.push_back(static_cast<std::uint16_t>(id >> 16));
  }
  words[0] = static_cast<std::uint16_t>(2 * words.size());
  return words;
}

// A table is usable when the words after the first divide into one or more whole entries, of 16
// words for sensors and 3 for commands. With 49 words, 48 remain, which is 3 sensor entries or 16
// command entries; with 33, the remaining 32 fit sensors only.
TEST(ConfigTables, UsableWithWholeEntriesOnly) {
  struct Case {
    std::size_t words;
    int sensorEntries;   // -1: unusable
    int commandEntries;  // -1: unusable
  };
  const Case cases[] = {{0, -1, -1},  {1, -1, -1},  {2, -1, -1}, {4, -1, 1},  {5, -1, -1},
                        {7, -1, 2},   {16, -1, 5},  {17, 1, -1}, {18, -1, -1}, {33, 2, -1},
                        {49, 3, 16}};
  for (const Case& c : cases) {
    // The size word is 0 here as well, so the expected answers depend on the length of the array
    // alone.
    Words words(c.words, 0);
    SensorConfigTable sensors(words);
    CommandConfigTable commands(words);
    EXPECT_EQ(sensors.IsUsable(), c.sensorEntries >= 0) << c.words << " words";
    // An unusable table, marked -1 in the cases, has to report 0 entries.
    EXPECT_EQ(sensors.EntryCount(), std::max(c.sensorEntries, 0)) << c.words << " words";
    EXPECT_EQ(commands.IsUsable(), c.commandEntries >= 0) << c.words << " words";
    EXPECT_EQ(commands.EntryCount(), std::max(c.commandEntries, 0)) << c.words << " words";
  }
}

TEST(SensorConfigTable, EntriesGiveTheirIdentifierAndTypeCode) {
  struct Case {
    std::uint32_t id;
    std::uint16_t type;
    bool measured;
  };
  // The type codes sit on both sides of each limit: 256 to 2559 is measured while 255 and 2560 are
  // not, and 0xFFFE is measured while 0xFFFF is not. The identifiers have unequal halves, apart
  // from the last, so swapped words would show.
  const Case cases[] = {{0x00030010, 255, false}, {0x00000001, 256, true},    {0x8000FFFF, 2559, true},
                        {0x0001FFFE, 2560, false}, {0x00020000, 0xFFFE, true}, {0xFFFFFFFF, 0xFFFF, false}};
  std::vector<std::pair<std::uint32_t, std::uint16_t>> entries;
  for (const Case& c : cases) entries.emplace_back(c.id, c.type);
  Words words = SensorTable(entries);
  SensorConfigTable table(words);
  // Stops the test on a wrong count, since the loop uses the table's count to index cases. The
  // number has to follow when a case is added.
  ASSERT_EQ(table.EntryCount(), 6);
  for (int i = 0; i < table.EntryCount(); ++i) {
    // The view returns a signed identifier, so 0x8000FFFF is compared as a negative number.
    EXPECT_EQ(table.Identifier(i), static_cast<std::int32_t>(cases[i].id)) << "entry " << i;
    EXPECT_EQ(table.TypeCode(i), cases[i].type) << "entry " << i;
    EXPECT_EQ(table.IsMeasured(i), cases[i].measured) << "entry " << i;
  }
}

TEST(CommandConfigTable, EntriesGiveTheirCodeAndIdentifier) {
  Words words = CommandTable({{0x4001, 0x00020005}, {1, 0x0000FFFF}, {0x2808, 0xFFFF0000}});
  CommandConfigTable table(words);
  ASSERT_EQ(table.EntryCount(), 3);
  EXPECT_EQ(table.ConfigurationCode(0), 0x4001);
  EXPECT_EQ(table.Identifier(0), 0x00020005);
  EXPECT_EQ(table.ConfigurationCode(1), 1);
  // A low word of 0xFFFF must not be sign-extended: the identifier is 65535, not -1.
  EXPECT_EQ(table.Identifier(1), 0x0000FFFF);
  EXPECT_EQ(table.Identifier(2), static_cast<std::int32_t>(0xFFFF0000));
}

// A code is present only in an entry's code word, never in an identifier word, and never in a
// table that is not usable.
TEST(CommandConfigTable, CodePresentInAnEntrysCodeWordOnly) {
  // The identifiers hide 0x100A in a low word and 0x100B in a high word. Their other halves are 0,
  // which is why 0 is looked up as well.
  Words words = CommandTable({{0x1001, 0x0000100A}, {0x4002, 0x100B0000}});
  CommandConfigTable table(words);
  EXPECT_TRUE(table.HasCode(0x1001));
  EXPECT_TRUE(table.HasCode(0x4002));
  EXPECT_FALSE(table.HasCode(0x100A));
  EXPECT_FALSE(table.HasCode(0x100B));
  EXPECT_FALSE(table.HasCode(0));

  // Without its last word the table has 5 words after the first, which is no whole number of
  // entries. The first entry is still complete, yet its code must no longer be found.
  Words cut(words.begin(), words.end() - 1);
  EXPECT_FALSE(CommandConfigTable(cut).HasCode(0x1001));
}

// Indices outside the entries, and every index of an unusable table, give the neutral answers.
TEST(ConfigTables, IndicesOutsideTheEntriesGiveNoEntry) {
  Words sensorWords = SensorTable({{0x00010002, 0x0100}});
  Words commandWords = CommandTable({{0x4001, 0x00010002}});
  // Dropping one word breaks the last entry and with it the whole table, though the size word
  // still states the old length.
  Words unusableSensors = Words(sensorWords.begin(), sensorWords.end() - 1);
  Words unusableCommands = Words(commandWords.begin(), commandWords.end() - 1);
  for (const Words* words : {&sensorWords, &unusableSensors}) {
    SensorConfigTable table(*words);
    // EntryCount is the first index past the end; for the unusable table it is 0, so index 0 is
    // covered there too. The last value is the smallest int, written as a difference because
    // 2147483648 does not fit an int.
    for (int index : {-1, table.EntryCount(), 1000, -2147483647 - 1}) {
      // These answers can also be real content, as an entry with identifier 0xFFFFFFFF and type
      // 0xFFFF reads the same, so they do not prove that an entry is absent.
      EXPECT_EQ(table.Identifier(index), -1) << index;
      EXPECT_EQ(table.TypeCode(index), 0xFFFF) << index;
      EXPECT_FALSE(table.IsMeasured(index)) << index;
    }
  }
  for (const Words* words : {&commandWords, &unusableCommands}) {
    CommandConfigTable table(*words);
    for (int index : {-1, table.EntryCount(), 1000}) {
      EXPECT_EQ(table.Identifier(index), -1) << index;
      EXPECT_EQ(table.ConfigurationCode(index), 0) << index;
    }
  }
  // Index 0 would be a real entry in the uncut tables, so this shows that the lost word alone
  // makes it unreadable.
  EXPECT_EQ(SensorConfigTable(unusableSensors).Identifier(0), -1);
  EXPECT_EQ(CommandConfigTable(unusableCommands).ConfigurationCode(0), 0);
}

}  // namespace
