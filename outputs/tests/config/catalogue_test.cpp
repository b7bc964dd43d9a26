// The catalogue of command configurations and the use of codes by valid commands.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "config/Catalogue.h"
#include "direct_fixture.h"
#include "string_table.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// Minimum and maximum in turn, one pair for each source of limits. All twelve values differ, so a
// code that reads the wrong pair, or swaps its two ends, gives a wrong answer in the table below.
constexpr std::uint32_t kLimits[kCommandLimitCount] = {0, 65535, 11, 10001, 12, 1002, 13, 1003, 2, 9, 3, 7};

// Fills the context with the limits above, so that parameter ranges answered by GetCommandInfo can
// be traced to their source. The other answers come from the code alone.
class Catalogue : public DirectTest {
 protected:
  Catalogue() { std::copy(std::begin(kLimits), std::end(kLimits), ctx.limits.begin()); }
  std::uint32_t Info(std::int32_t query, std::uint32_t code) const { return GetCommandInfo(query, ctx, code); }
};

// Answers of queries 0 to 12 for each kind of code: singles with and without parameter, twins
// with a free or fixed partner, negative asynchronous parts, the stepper's help exceptions, and
// each source of parameter limits and each object bit.
TEST_F(Catalogue, AnswersEveryQueryForEachKindOfCode) {
  struct Row {
    std::uint32_t code;
    std::array<std::uint32_t, 13> answers;
  };
  // The name numbers follow from the code: the family is (code >> 11) - 1, the index is the low 11
  // bits, and the long name is 20000 + 100 * family + index. For 0x2813 that is family 4 and index
  // 19, hence 20419. Code 1 stands outside this rule with 20002. The negative asynchronous parts
  // take their partner's name from 21000 with the partner's index: 0x2813 has partner 0x2810,
  // index 16, hence 21416.
  const Row rows[] = {
      {0x0001, {0xC001, 0, 0, 1, 0, 0, 23002, 0, 25000, 26000, 20002, 0, 0}},
      {0x1000, {0xC001, 0, 0, 1, 0, 0, 23100, 0, 25100, 26000, 20100, 0, 0}},
      {0x1001, {0xC001, 0, 0, 1, 0, 0, 23101, 0, 25101, 26000, 20101, 0, 0x1}},
      {0x100C, {0xC001, 0, 0, 0, 0, 0, 23112, 0, 25112, 26000, 20112, 0, 0}},
      {0x1800, {0xC001, 1, 1, 1, 0, 0, 23200, 24200, 25200, 26000, 20200, 22200, 0x1}},
      {0x1801, {0x8001, 1, 0x1802, 0, 1, 100, 23201, 24201, 25201, 26000, 20201, 22201, 0}},
      {0x1802, {0x8001, 3, 0x1801, 0, 1, 100, 23202, 24202, 25201, 26000, 20202, 22202, 0}},
      {0x1804, {0x8001, 3, 0x1803, 0, 0, 0, 23204, 24204, 25203, 26000, 20204, 22204, 0}},
      {0x2000, {0xC001, 0, 0, 1, 11, 10001, 23300, 0, 25300, 26000, 20300, 0, 0x1}},
      {0x2001, {0xC001, 0, 0, 1, 12, 1002, 23301, 0, 25301, 26000, 20301, 0, 0x1}},
      {0x2011, {0xC001, 0, 0, 0, 11, 10001, 23317, 0, 25317, 26000, 20317, 0, 0}},
      {0x2018, {0xC001, 0, 0, 0, 12, 1002, 23324, 0, 25324, 26000, 20324, 0, 0}},
      {0x2801, {0x4001, 1, 1, 1, 13, 1003, 23401, 24401, 25401, 26000, 20401, 22401, 0x1}},
      {0x2807, {0x4001, 1, 1, 0, 13, 1003, 23407, 24407, 25407, 26000, 20407, 22407, 0}},
      {0x2808, {0x0800, 1, 0x280C, 0, 11, 10001, 23408, 24408, 25408, 26000, 20408, 22408, 0x10000}},
      {0x2809, {0x0800, 1, 0x280D, 0, 11, 10001, 23409, 24409, 25409, 26000, 20409, 22409, 0x20000}},
      {0x280A, {0x0800, 1, 0x280E, 0, 11, 10001, 23410, 24410, 25410, 26000, 20410, 22410, 0x1000000}},
      {0x280B, {0x0800, 1, 0x280F, 0, 11, 10001, 23411, 24411, 25411, 26000, 20411, 22411, 0x2000000}},
      {0x280C, {0x0800, 3, 0x2808, 0, 11, 10001, 23412, 24412, 25412, 26000, 20412, 21408, 0}},
      {0x2813, {0x0801, 3, 0x2810, 0, 11, 10001, 23419, 24419, 25419, 26000, 20419, 21416, 0}},
      {0x2816, {0x0801, 1, 0x2817, 0, 11, 10001, 23422, 24422, 25422, 26000, 20422, 22422, 0x1}},
      {0x281A, {0x0801, 1, 0x281B, 0, 11, 10001, 23426, 24426, 25426, 26000, 20426, 22426, 0x40000}},
      {0x281C, {0x0801, 1, 0x281D, 0, 11, 10001, 23428, 24428, 25428, 26000, 20428, 22428, 0x80000}},
      {0x281D, {0x0801, 3, 0x281C, 0, 11, 10001, 23429, 24429, 25429, 26000, 20429, 21428, 0}},
      {0x3001, {0x8001, 0, 0, 0, 2, 9, 23501, 0, 25501, 26000, 20501, 0, 0}},
      {0x3800, {0xC001, 1, 1, 1, 2, 9, 23600, 24600, 25600, 26000, 20600, 22600, 0x1}},
      {0x4000, {0xC001, 0, 0, 1, 3, 7, 23700, 0, 25700, 26000, 20700, 0, 0x3}},
      {0x4001, {0xC001, 0, 0, 0, 3, 7, 23701, 0, 25701, 26000, 20701, 0, 0x100000}},
      {0x4002, {0xC001, 0, 0, 0, 3, 7, 23702, 0, 25702, 26000, 20702, 0, 0x200000}},
      {0x4800, {0xC001, 1, 1, 1, 3, 7, 23800, 24800, 25800, 26000, 20800, 22800, 0x3}},
  };
  // The code is printed in hex and the query in decimal, so a failure names the exact cell of the
  // table.
  for (const Row& row : rows)
    for (std::int32_t query = 0; query <= 12; ++query)
      EXPECT_EQ(Info(query, row.code), row.answers[static_cast<std::size_t>(query)])
          << std::hex << "code 0x" << row.code << std::dec << ", query " << query;
}

TEST_F(Catalogue, KnowsSeventyTwoCodesAndAnswersZeroOtherwise) {
  const std::vector<std::uint16_t>& codes = CatalogueCodes();
  EXPECT_THAT(codes, SizeIs(72));
  EXPECT_EQ(codes.front(), 1);
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  // 0x11000 has the known code 0x1000 in its low 16 bits, so the lookup must compare the full
  // value and not cut it to a word.
  for (std::uint32_t unknown : {0x0000u, 0x1003u, 0x200Au, 0x281Eu, 0x3002u, 0x4003u, 0x4801u, 0x11000u})
    for (std::int32_t query = 0; query <= 12; ++query) EXPECT_EQ(Info(query, unknown), 0u) << unknown;
  // Queries run from 0 to 12; these are the numbers just outside that range, asked with a known
  // code.
  for (std::int32_t query : {-1, 13}) EXPECT_EQ(Info(query, 0x2000), 0u);
  // The twin pairs name each other back.
  for (std::uint16_t code : codes) {
    std::uint32_t partner = Info(kQueryPartnerCode, code);
    // 0 means the code has no twin and 1 means its partner is the unused code, which cannot name
    // one partner back. Only fixed pairs such as 0x2808 and 0x280C are compared.
    if (partner > 1) {
      EXPECT_EQ(Info(kQueryPartnerCode, partner), code) << code;
    }
  }
}

// Every name the catalogue gives is in the string table, and the French library holds every
// text of the English one.
TEST(CatalogueTexts, EveryNameIsInBothLanguages) {
  CPluginAppBase app;
  CVekCmdContext ctx(&app, 8);
  std::set<std::uint32_t> english, french;
  for (const auto& entry : kestun::kCatalogueStrings) english.insert(entry.id);
  for (const auto& entry : kestun::kFrenchCatalogueStrings) french.insert(entry.id);
  // Only the numbers are compared, so a text missing in one language fails here, but a text that
  // was left untranslated does not.
  EXPECT_EQ(english, french);
  for (std::uint16_t code : CatalogueCodes())
    for (std::int32_t query : {kQueryLongName, kQueryPartnerLongName}) {
      std::uint32_t id = GetCommandInfo(query, ctx, code);
      // A code without a twin answers 0 for its partner's name, which is no string number.
      if (id) {
        EXPECT_TRUE(english.count(id)) << code << " query " << query;
      }
    }
  // Checked by number, because the loop above reaches only names that a catalogue code answers.
  for (std::uint32_t id : {20000u, 20001u, 20002u}) EXPECT_TRUE(english.count(id));
  std::set<std::uint32_t> englishMessages, frenchMessages;
  for (const auto& entry : kestun::kStrings) englishMessages.insert(entry.id);
  for (const auto& entry : kestun::kFrenchStrings) frenchMessages.insert(entry.id);
  EXPECT_EQ(englishMessages, frenchMessages);
}

TEST(CatalogueTexts, ATwinsPartnerNameSwapsItsPartAndAnAsynchronousPartnerIsNamedSo) {
  // A missing number gives an empty string, which then fails against the expected text instead of
  // reading past the table's end.
  auto text = [](const platform::StringTable& table, std::uint32_t id) {
    auto it = std::find_if(table.begin(), table.end(), [id](const auto& e) { return e.id == id; });
    return it == table.end() ? std::wstring() : std::wstring(it->text);
  };
  EXPECT_EQ(text(kestun::kCatalogueStrings, 22400), L"PWM programmable twin command negative output");
  EXPECT_EQ(text(kestun::kCatalogueStrings, 22408),
            L"Motorized throttle PWM twin command negative synchronous output (bank 1)");
  EXPECT_EQ(text(kestun::kCatalogueStrings, 22412),
            L"Motorized throttle PWM twin command positive asynchronous output (bank 1)");
  // This is the number 0x280C answers for its partner's name. The positive part is called
  // asynchronous here because its negative part is.
  EXPECT_EQ(text(kestun::kCatalogueStrings, 21408),
            L"Motorized throttle PWM twin command positive asynchronous output (bank 1)");
  EXPECT_EQ(text(kestun::kFrenchCatalogueStrings, 21408),
            L"Commande jumelle PWM du papillon motorisé sortie positive asynchrone (banc 1)");
}

TEST_F(Catalogue, AllowedCodesFollowTheDescriptorsFamilyWords) {
  // Words 2 to 9 hold one bit mask for each family, at word family + 1, and bit n allows index n.
  // The code is (family + 1) * 0x800 + n.
  std::vector<std::int32_t> descriptor(11, 0);
  std::vector<std::uint16_t> codes;
  BuildAllowedCodes(descriptor, codes);
  // The unused code 1 is allowed even when no family bit is set.
  EXPECT_THAT(codes, ElementsAre(1));
  descriptor[2] = 0x1001;                             // family 1: indices 0 and 12
  // Bit 31 makes the signed word negative, so the highest index is covered too: 5 * 0x800 + 31 =
  // 0x281F.
  descriptor[5] = static_cast<std::int32_t>(1u << 31);  // family 4: index 31
  descriptor[8] = 0x6;                                // family 7: indices 1 and 2
  // The vector still holds the 1 from the first call. A single 1 in the result shows that the list
  // is rebuilt, not appended to.
  BuildAllowedCodes(descriptor, codes);
  EXPECT_THAT(codes, ElementsAre(1, 0x1000, 0x100C, 0x281F, 0x4001, 0x4002));
}

TEST_F(Catalogue, AUniqueCodeMayBeCarriedByOneValidCommand) {
  // Storing the records counts nothing; a command's code enters the count only when CountCodeUse
  // is called with its index.
  ctx.records = {host::outputs::Record(0x2002), host::outputs::Record(0x2002), host::outputs::Record(0x2000),
                 host::outputs::Record(0x2000)};
  EXPECT_EQ(IsCodeUseAllowed(ctx, 0x2002), 1);
  CountCodeUse(ctx, 0);
  EXPECT_EQ(IsCodeUseAllowed(ctx, 0x2002), 1);
  CountCodeUse(ctx, 1);
  // Two valid commands now carry 0x2002, one more than a unique code permits.
  EXPECT_EQ(IsCodeUseAllowed(ctx, 0x2002), 0);
  // Word 6 is the configuration code. Changing it has no effect on the count until the command is
  // counted again.
  ctx.records[1][6] = 0x2003;
  CountCodeUse(ctx, 1);  // replaces the command's earlier code
  EXPECT_EQ(IsCodeUseAllowed(ctx, 0x2002), 1);
  // Two commands now carry 0x2000, the same number that made 0x2002 fail above.
  CountCodeUse(ctx, 2);
  CountCodeUse(ctx, 3);
  EXPECT_EQ(IsCodeUseAllowed(ctx, 0x2000), 1);  // reusable
}

}  // namespace
}  // namespace outputs_test
