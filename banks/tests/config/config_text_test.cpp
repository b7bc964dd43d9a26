// The configuration text of the banks read into rules, driven directly on a context bound to the
// test host: conditions of numbers, hexadecimal, user values and item identifiers, names kept or
// left out, and the texts that fail.
#include <gmock/gmock.h>

#include <cstring>

#include "common_strings.h"
#include "config/BankConfigText.h"
#include "core/CVekBnkContext.h"
#include "host/host_test.h"
#include "platform/module_entry.h"
#include "runtime/plugin_app.h"
#include "string_table.h"

extern "C" std::int32_t ACTIONDLL(std::int32_t machine, std::int32_t code, const char* name, ActionBlock* io);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The program carries the plug-in's texts, so that reported failures find theirs.
const platform::ModuleResources kResources{{&common::kStrings, &hoskel::kStrings}, {}, nullptr};
platform::ResourceEntry resources(kResources);

class ConfigText : public host::HostTest {
 protected:
  ConfigText() {
    app.actionDll = &ACTIONDLL;
    host.Set().machine.number = 8;
    host.Set().userValues["VALUSER_BANKS"] = 0x40;
    sensor = host.Set().Add(host::IntItem("SENSOR_A", 0)).id;
    for (const char* name : {"MAP_A", "IN_1", "IN_2", "IN|BAR"}) host.Set().Add(host::IntItem(name, 0));
  }

  // The text as the host's raw reply: its bytes and NUL, in a block the parser frees.
  int Parse(const std::string& text) { return ParseBytes(text.c_str(), text.size() + 1); }
  int ParseBytes(const char* bytes, std::size_t size) {
    ActionBlock block = MakeBytesBlock(bytes, size);
    return ParseBankConfigText(ctx, block);
  }
  const BnkEntry& Entry(std::size_t k) const { return *ctx.entries.at(k); }

  CPluginAppBase app;
  CVekBnkContext ctx{&app, 8};
  std::int32_t sensor = 0;
};

TEST_F(ConfigText, ConditionsTakeNumbersHexadecimalUserValuesAndIdentifiersOred) {
  ASSERT_EQ(Parse("CN0 = 3|0x10 CN1 = SENSOR_A CN2 = 0X1F|VALUSER_BANKS CN3 = 12AB DAT = MAP_A"), 1);
  ASSERT_THAT(ctx.entries, SizeIs(1));
  EXPECT_EQ(Entry(0).CN0, 0x13);
  EXPECT_EQ(Entry(0).CN1, sensor);
  EXPECT_EQ(Entry(0).CN2, 0x5F);
  EXPECT_EQ(Entry(0).CN3, 12) << "an item that begins with a digit is a number";
  EXPECT_THAT(Entry(0).datNames, ElementsAre("MAP_A"));
}

TEST_F(ConfigText, AConditionAfterANameStartsTheNextRule) {
  ASSERT_EQ(Parse("CN0 = 1 CN3 = 0x100 DAT = MAP_A DAT = IN_1 DAT = IN_2\nCN0 = 2 DAT = IN_1 DAT = MAP_A"), 1);
  ASSERT_THAT(ctx.entries, SizeIs(2));
  EXPECT_EQ(Entry(0).CN0, 1);
  EXPECT_EQ(Entry(0).CN3, 0x100);
  EXPECT_THAT(Entry(0).datNames, ElementsAre("MAP_A", "IN_1", "IN_2"));
  EXPECT_EQ(Entry(1).CN0, 2);
  EXPECT_EQ(Entry(1).CN3, 0) << "a new rule starts from nothing";
  EXPECT_THAT(Entry(1).datNames, ElementsAre("IN_1", "MAP_A"));
}

TEST_F(ConfigText, NamesAreKeptWholeAndThoseTheHostRefusesLeftOut) {
  host.Set().Find("IN_1")->flag12 = 0;
  ASSERT_EQ(Parse("CN0 = 1 DAT = MAP_A DAT = IN_1 DAT = UNKNOWN DAT = IN|BAR DAT = IN_2"), 1);
  EXPECT_THAT(Entry(0).datNames, ElementsAre("MAP_A", "IN|BAR", "IN_2"));
  EXPECT_FALSE(Entry(0).mapLeftOut);
}

TEST_F(ConfigText, ARuleWhoseMapIsLeftOutIsMarked) {
  ASSERT_EQ(Parse("CN0 = 1 DAT = UNKNOWN DAT = IN_1 DAT = IN_2 CN0 = 2 DAT = MAP_A"), 1);
  EXPECT_TRUE(Entry(0).mapLeftOut);
  EXPECT_THAT(Entry(0).datNames, ElementsAre("IN_1", "IN_2"));
  EXPECT_FALSE(Entry(1).mapLeftOut);
}

TEST_F(ConfigText, AnEmptyTextOrAnEmptyKeywordEndsWithTheRulesRead) {
  EXPECT_EQ(Parse(""), 1);
  EXPECT_THAT(ctx.entries, IsEmpty());
  EXPECT_EQ(Parse("CN0 = 1 DAT = MAP_A \"\" CN0 = 2 DAT = IN_1"), 1);
  EXPECT_THAT(ctx.entries, SizeIs(1));
}

TEST_F(ConfigText, AFailedTextLeavesNoRule) {
  const char* const failing[] = {
      "CN0 = 1 DAT = MAP_A CN1 = 2",    // ends in a value list
      "DAT = MAP_A CN0 = 1",            // a name before any rule
      "CN0 = 1 SUP = MAP_A",            // a keyword the banks do not know
      "CN0 = 1 DAT : MAP_A",            // no "=" after DAT
      "CN0 = 1 DAT =",                  // no name after it
      "CN0 = UNKNOWN DAT = MAP_A",      // a value that names nothing
  };
  for (const char* text : failing) {
    ASSERT_EQ(Parse("CN0 = 5 DAT = MAP_A"), 1);
    EXPECT_EQ(Parse(text), 0) << text;
    EXPECT_THAT(ctx.entries, IsEmpty()) << text;
  }
}

TEST_F(ConfigText, ABlockWithoutItsNulFails) {
  EXPECT_EQ(ParseBytes("CN0 = 1 DAT = MAP_A", 19), 0);
  EXPECT_THAT(ctx.entries, IsEmpty());
}

}  // namespace
