#include "runtime/ConfigTokenizer.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsWordByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '&' || c == '_' ||
         c == '|';
}

bool IsPunctuation(unsigned char c) { return c != '\0' && std::strchr("(),=[]{}", c) != nullptr; }

}  // namespace

ConfigTokenizer::ConfigTokenizer(const char* text, std::size_t length) : buffer_(text, text + length) {}

int ConfigTokenizer::GetToken(std::int32_t index, CStringA& token) {
  std::size_t pos = nextPos_;
  std::int32_t count = nextIndex_;
  // An earlier token than the one expected next means scanning again from the start.
  if (static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(nextIndex_)) {
    pos = 0;
    count = 0;
  }
  token.Empty();
  const std::size_t end = buffer_.size();
  while (pos < end) {
    auto c = static_cast<unsigned char>(buffer_[pos]);
    std::size_t textStart = pos, textEnd = pos;
    if (c == '"') {
      textStart = pos + 1;
      textEnd = textStart;
      while (textEnd < end && buffer_[textEnd] != '"') ++textEnd;
      pos = std::min(textEnd + 1, end);  // past the closing quote, or at the end of an unterminated string
    } else if (IsPunctuation(c)) {
      textEnd = ++pos;
    } else if (IsWordByte(c)) {
      while (pos < end && IsWordByte(static_cast<unsigned char>(buffer_[pos]))) ++pos;
      textEnd = pos;
    } else {
      ++pos;  // a separator
      continue;
    }
    if (count == index) {
      // A string running to the end of the buffer stops at the text's NUL.
      const char* first = buffer_.data() + textStart;
      std::size_t length = strnlen(first, textEnd - textStart);
      token = CStringA(first, static_cast<int>(length));
      lastIndex = index;
      nextPos_ = pos;
      nextIndex_ = count + 1;
      return 1;
    }
    ++count;
  }
  return 0;
}
