// The configuration-text tokenizer and the value lists read after condition keywords.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context_test.h"
#include "runtime/ConfigTokenizer.h"
#include "runtime/value_list.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The tokenizer over a host text, NUL included as the host sends it.
ConfigTokenizer Over(const std::string& text) { return ConfigTokenizer(text.c_str(), text.size() + 1); }

// Counts the index up from 0 until GetToken answers false. The loop ends on the result and not on
// the text, because a quoted empty string is a token of its own and must not stop the walk.
std::vector<std::string> AllTokens(const std::string& text) {
  ConfigTokenizer tokenizer = Over(text);
  std::vector<std::string> tokens;
  CStringA token;
  for (std::int32_t i = 0; tokenizer.GetToken(i, token); ++i) tokens.emplace_back(token.GetString());
  return tokens;
}

struct TokenCase {
  const char* label;
  std::string text;
  std::vector<std::string> tokens;
  friend void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.label; }
};

class TokenizerTest : public ::testing::TestWithParam<TokenCase> {};

// ElementsAreArray compares count, order and bytes, so a separator that came back as an extra
// empty token would fail the case.
TEST_P(TokenizerTest, CutsTheTextIntoItsTokens) { EXPECT_THAT(AllTokens(GetParam().text), ElementsAreArray(GetParam().tokens)); }

// A bar or an ampersand stays inside a word, which is why "3|0x10" arrives as one token. Brackets,
// the comma and the equals sign are tokens by themselves; the colon, semicolon, minus, control
// characters and byte 0x80 only separate. In "\x80g" the escape ends before the g, which is no
// hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, TokenizerTest,
    ::testing::Values(
        TokenCase{"KeywordsAndLists", "CN0 = 3|0x10 DAT = A", {"CN0", "=", "3|0x10", "DAT", "=", "A"}},
        TokenCase{"EachPunctuationAlone", "a(b),c=[d]{e}", {"a", "(", "b", ")", ",", "c", "=", "[", "d", "]", "{", "e", "}"}},
        TokenCase{"WordBytes", "A&B_c|9 x", {"A&B_c|9", "x"}},
        TokenCase{"OtherBytesSeparate", "a:b;c\td\ne-f\x80g", {"a", "b", "c", "d", "e", "f", "g"}},
        TokenCase{"QuotedKeepsBlanks", "X = \"a b = c\" Y", {"X", "=", "a b = c", "Y"}},
        TokenCase{"UnterminatedQuoteTakesTheRest", "X \"rest of = text", {"X", "rest of = text"}},
        TokenCase{"EmptyQuote", "\"\" A", {"", "A"}},
        TokenCase{"Nothing", "   ", {}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

// Index 2 skips A and B, and NextToken goes on from there to D. Past the end the token is emptied,
// so an old word cannot be taken for a new one. Index 0 then lies behind the position and needs a
// scan from the start, and index 3 skips B and C.
TEST(TokenizerOrder, AnEarlierIndexRescansAndALaterOneSkipsAhead) {
  ConfigTokenizer tokenizer = Over("A B C D");
  CStringA token;
  ASSERT_TRUE(tokenizer.GetToken(2, token));
  EXPECT_EQ(token, "C");
  ASSERT_TRUE(tokenizer.NextToken(token));
  EXPECT_EQ(token, "D");
  EXPECT_FALSE(tokenizer.NextToken(token));
  EXPECT_EQ(token, "");
  ASSERT_TRUE(tokenizer.GetToken(0, token));
  EXPECT_EQ(token, "A");
  EXPECT_EQ(tokenizer.lastIndex, 0);
  ASSERT_TRUE(tokenizer.GetToken(3, token));
  EXPECT_EQ(token, "D");
}

// The size counts exactly the six bytes, with no NUL behind them. The open quote therefore has to
// stop at the buffer's end, giving "xy"; a scan that waited for a NUL would read beyond the array.
TEST(TokenizerOrder, ATextWithoutItsNulEndsAtTheBuffer) {
  const char bytes[] = {'A', 'B', ' ', '"', 'x', 'y'};
  ConfigTokenizer tokenizer(bytes, sizeof bytes);
  CStringA token;
  ASSERT_TRUE(tokenizer.GetToken(1, token));
  EXPECT_EQ(token, "xy");
  EXPECT_FALSE(tokenizer.GetToken(2, token));
}

// Value lists resolve their items through the host.
class ValueListTest : public ContextTest {
 protected:
  ValueListTest() {
    host.Set().userValues["VALUSER_X"] = 0x100;
    // The item's value is 0 and its identifier 0x40, so a list that yields 0x40 has used the
    // identifier and not the value.
    host.Set().Add(host::IntItem("ITEM_Y", 0)).id = 0x40;
  }

  // Reads the value list after the first keyword; the token that follows it, or "" at the end.
  int Parse(const std::string& text, std::int32_t& target, std::string& following) {
    ConfigTokenizer tokenizer = Over(text);
    CStringA token;
    // ParseValueList starts behind the keyword, so the keyword has to be consumed first.
    tokenizer.GetToken(0, token);
    int result = ParseValueList(tokenizer, token, ctx, target);
    following = result ? token.GetString() : "";
    return result;
  }

};

struct ListCase {
  const char* label;
  std::string text;
  int result;
  std::int32_t target;
  std::string following;
  friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.label; }
};

// The host fixture already brings the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add that base a second time.
class ValueListCases : public ValueListTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ValueListCases, ReadsTheListAndTheTokenAfterIt) {
  const ListCase& c = GetParam();
  // The start value -7 tells an untouched target from one that was set to 0.
  std::int32_t target = -7;
  std::string following;
  EXPECT_EQ(Parse(c.text, target, following), c.result);
  EXPECT_EQ(target, c.target);
  EXPECT_EQ(following, c.following);
  EXPECT_TRUE(desktop.Boxes().empty());
}

// The result says whether a token follows the list: "CN0 = 1" stores 1 and still answers 0. A list
// that never starts leaves -7, while one with a bad item ends at 0, so the 1 already read in
// "1|NOWHERE" is dropped. VALUSER_X|ITEM_Y|1 is 0x100 | 0x40 | 1 = 0x141.
INSTANTIATE_TEST_SUITE_P(
    Lists, ValueListCases,
    ::testing::Values(
        ListCase{"NumbersOred", "CN0 = 3|0x10 DAT = A", 1, 0x13, "DAT"},
        ListCase{"LeadingDigitsAreANumber", "CN0=12AB|0 X", 1, 12, "X"},
        ListCase{"UserValueAndItemIdentifier", "CN0 = VALUSER_X|ITEM_Y|1 END", 1, 0x141, "END"},
        ListCase{"UpperCaseHexPrefix", "CN0 = 0X1F END", 1, 0x1F, "END"},
        ListCase{"EmptyWordGivesNoItem", "CN0 = \"\" END", 1, 0, "END"},
        ListCase{"ListAtTheEndOfTheText", "CN0 = 1", 0, 1, ""},
        ListCase{"ColonIsASeparator", "CN0 : 1 X", 0, -7, ""},
        ListCase{"NoWordAfterEquals", "CN0 =", 0, -7, ""},
        ListCase{"UnknownItemFailsTheList", "CN0 = 1|NOWHERE X", 0, 0, ""},
        ListCase{"EmptyItemBetweenBarsFails", "CN0 = 1||2 X", 0, 0, ""}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

// An item is a number first, then a user value, then a host item; the host is asked only as far
// as needed, and an item that is none of these fails without a message.
TEST_F(ValueListTest, AnItemIsANumberThenAUserValueThenAHostItem) {
  // These names fit two kinds at once, so the order of the attempts shows in the value: "12AB"
  // must give 12 and not 0x200, "BOTH" 0x100 and not 0x80.
  host.Set().userValues["12AB"] = 0x200;
  host.Set().userValues["BOTH"] = 0x100;
  host.Set().Add(host::IntItem("BOTH", 0)).id = 0x80;
  struct Case {
    const char* item;
    int result;
    std::int32_t value;
    std::vector<std::int32_t> asked;
  };
  // A host item costs two GetDataId requests, one to see whether it exists and one to read the
  // identifier. An unknown name stops after the first.
  const Case cases[] = {
      {"12AB", 1, 12, {}},
      {"BOTH", 1, 0x100, {GetUserValue}},
      {"ITEM_Y", 1, 0x40, {GetUserValue, GetDataId, GetDataId}},
      {"NOWHERE", 0, 0, {GetUserValue, GetDataId}},
  };
  for (const Case& c : cases) {
    // The log is emptied for each item, since the codes are compared as a complete list.
    host.ClearLog();
    std::int32_t value = 5;
    EXPECT_EQ(ResolveValueToken(ctx, c.item, value), c.result) << c.item;
    EXPECT_EQ(value, c.value) << c.item;
    std::vector<std::int32_t> asked;
    for (const host::Request& request : host.Log()) asked.push_back(request.code);
    EXPECT_EQ(asked, c.asked) << c.item;
  }
  EXPECT_TRUE(desktop.Boxes().empty());
}

TEST_F(ValueListTest, AnItemWhoseIdentifierCannotBeReadIsReportedOnceAndDoesNotResolve) {
  // The existence test passes; the identifier then comes back in the wrong form.
  host.FailWithForm(GetDataId, host::WrongForm::IntOfSize4, "ITEM_Y");
  std::int32_t value = 5;
  EXPECT_EQ(ResolveValueToken(ctx, "ITEM_Y", value), 0);
  EXPECT_EQ(value, 0);
  // One box for two GetDataId requests: the existence test is silent and the identifier read
  // reports.
  ASSERT_EQ(desktop.Boxes().size(), 1u);
  EXPECT_EQ(desktop.Boxes()[0].text, "ECU\nAction canceled\nPandrix internal error");
}

}  // namespace
