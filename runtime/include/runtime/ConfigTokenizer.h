// Cuts a configuration text (a host text item, NUL included) into tokens: quoted strings, the
// punctuation characters ( ) , = [ ] { } and words of letters, digits, '&', '_' and '|', so that
// a list such as A|B|0x10 is one token. Every other byte separates tokens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/cstring.h"

class ConfigTokenizer {
 public:
  // The tokenizer keeps its own copy of the text.
  ConfigTokenizer(const char* text, std::size_t length);

  // 1 and the text of the token with that 0-based index; 0 and "" when the text has fewer tokens.
  // Reading the tokens in order is one pass: scanning resumes where the last token ended.
  int GetToken(std::int32_t index, CStringA& token);
  // The token after the last one returned.
  int NextToken(CStringA& token) { return GetToken(lastIndex + 1, token); }

  std::int32_t lastIndex = 0;  // index of the last token returned

 private:
  std::vector<char> buffer_;
  std::size_t nextPos_ = 0;    // where scanning resumes
  std::int32_t nextIndex_ = 0; // index of the token expected at nextPos_
};
