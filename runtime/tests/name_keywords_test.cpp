// The name keywords of configuration texts: "=" and one whole name, kept when the host accepts it
// for its keyword, then the next token.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context_test.h"
#include "runtime/name_keywords.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class NameKeywordTest : public ContextTest {
 protected:
  NameKeywordTest() {
    host.Set().fncItems = {{"A", 1}, {"A|B", 1}, {"OFF", 0}};
    host.Set().supItems = {{"S", 1}};
    host.Set().dlgItems["G"] = {};
    host.Set().Add(host::IntItem("D", 0));
    host.Set().Add(host::IntItem("NOT_CONFIG", 0)).flag12 = 0;
  }

  struct Parsed {
    int result;
    NameArray names;
    std::string next;
  };
  // A text that starts with a name keyword: what ParseName answers, keeps and reads next.
  Parsed Parse(const std::string& text) {
    ConfigTokenizer tokenizer(text.c_str(), text.size() + 1);
    CStringA token;
    tokenizer.GetToken(0, token);
    Parsed parsed;
    parsed.result = ParseName(ctx, tokenizer, token, parsed.names);
    parsed.next = token.GetString();
    return parsed;
  }
};

TEST_F(NameKeywordTest, KeepsTheNamesTheHostAcceptsForTheirKeyword) {
  struct Case {
    const char* text;
    std::vector<const char*> kept;
  };
  const Case cases[] = {{"FNC = A NEXT", {"A"}},
                        {"FNC = OFF NEXT", {}},  // a function item the host may not switch
                        {"FNC = A|B NEXT", {"A|B"}},  // one whole name
                        {"SUP = S NEXT", {"S"}},
                        {"SUP = A NEXT", {}},
                        {"DAT = D NEXT", {"D"}},
                        {"DAT = NOT_CONFIG NEXT", {}},
                        {"DAT = UNKNOWN NEXT", {}},
                        {"DLG = G NEXT", {"G"}},
                        {"DLG = S NEXT", {}}};
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.text);
    EXPECT_EQ(parsed.result, 1) << c.text;
    EXPECT_THAT(parsed.names, ElementsAreArray(c.kept)) << c.text;
    EXPECT_EQ(parsed.next, "NEXT") << c.text;
  }
  EXPECT_THAT(desktop.Boxes(), IsEmpty());  // a refused name is dropped without a message
}

TEST_F(NameKeywordTest, WantsTheEqualsSignAndAName) {
  for (const char* text : {"FNC A", "FNC", "FNC ="}) EXPECT_EQ(Parse(text).result, 0) << text;
  const Parsed last = Parse("SUP = S");
  EXPECT_EQ(last.result, 1);
  EXPECT_EQ(last.next, "");  // the end of the text
}

}  // namespace
