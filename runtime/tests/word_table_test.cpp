// The bound word 0 sets to a word table.
#include <gtest/gtest.h>

#include "runtime/word_table.h"

namespace {

TEST(WordTables, HoldAtMost32767Words) {
  EXPECT_TRUE(FitsWordTable(32767));
  EXPECT_FALSE(FitsWordTable(32768));
  // The gearbox map: 65 fixed words, 4 a gear.
  EXPECT_EQ(MostWordTableRecords(65, 4), 8175u);
  // A table of 16-word records after its size word.
  EXPECT_EQ(MostWordTableRecords(1, 16), 2047u);
  EXPECT_EQ(MostWordTableRecords(40000, 4), 0u);
}

}  // namespace
