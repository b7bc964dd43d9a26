// The class library's strings: CString (wide) and CStringA (8-bit), with printf-style formatting.
// Wide formats follow the C library: a wide string argument is written %ls.
#pragma once

#include <cstdarg>
#include <algorithm>
#include <cwchar>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/codepage.h"
#include "platform/types.h"

namespace platform {

// Wide and 8-bit strings share one template over std::basic_string, so both widths behave alike.
// Formatting goes through the FormatV overload chosen by the format's character type, and text
// changes width only in Convert, which calls WideToAnsi or AnsiToWide. Callers use int for lengths
// and positions while the storage uses size_t; slicing and searching translate through Clamp and
// ToIndex, so a negative count becomes 0 and a failed search becomes -1.
VEK_PLATFORM_API std::wstring FormatV(const wchar_t* format, va_list args);
VEK_PLATFORM_API std::string FormatV(const char* format, va_list args);

// The string of `id` in the current resource module, "" when it has none.
VEK_PLATFORM_API std::wstring LoadResourceString(UINT id);

}  // namespace platform

template <class Char>
class CStringT {
 public:
  using Std = std::basic_string<Char>;
  using View = std::basic_string_view<Char>;

  CStringT() = default;
  // A null pointer gives an empty string.
  CStringT(const Char* text) : text_(text ? text : Std()) {}  // NOLINT: implicit as in the class library
  // Copies exactly `length` characters, zeros included, so `text` must hold at least that many.
  CStringT(const Char* text, int length) : text_(text, static_cast<std::size_t>(length)) {}
  CStringT(Std text) : text_(std::move(text)) {}  // NOLINT
  CStringT(View text) : text_(text) {}             // NOLINT
  CStringT(Char c, int count = 1) : text_(static_cast<std::size_t>(count), c) {}

  // Explicit because narrowing can lose characters. The constraint leaves copies of the same width
  // to the ordinary copy constructor.
  template <class Other>
    requires(!std::is_same_v<Other, Char>)
  explicit CStringT(const CStringT<Other>& other) : text_(Convert(other.Str())) {}
  template <class Other>
    requires(!std::is_same_v<Other, Char>)
  explicit CStringT(const Other* other) : text_(Convert(std::basic_string_view<Other>(other ? other : Empty<Other>()))) {}

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  const Char* GetString() const { return text_.c_str(); }
  // The pointer holds only until the string is next changed or destroyed. Arguments passed through
  // "..." are not converted this way, so Format calls need GetString().
  operator const Char*() const { return text_.c_str(); }  // NOLINT
  const Std& Str() const { return text_; }
  Std& Str() { return text_; }

  // An index equal to the length throws std::out_of_range, and so does a negative one, which
  // becomes a huge size_t.
  Char GetAt(int i) const { return text_.at(static_cast<std::size_t>(i)); }
  void SetAt(int i, Char c) { text_.at(static_cast<std::size_t>(i)) = c; }
  Char operator[](int i) const { return GetAt(i); }

  CStringT Left(int n) const { return Std(text_.substr(0, Clamp(n))); }
  // Clamp keeps k within the length, so the subtraction cannot wrap: Right(10) of "abcd" has k = 4
  // and returns the whole text.
  CStringT Right(int n) const {
    std::size_t k = Clamp(n);
    return Std(text_.substr(text_.size() - k));
  }
  CStringT Mid(int first) const { return Std(text_.substr(Clamp(first))); }
  // Both arguments are clamped to the full length and substr cuts off the rest: Mid(2, 5) of
  // "abcd" becomes substr(2, 4), which is "cd".
  CStringT Mid(int first, int count) const { return Std(text_.substr(Clamp(first), Clamp(count))); }

  int Find(Char c, int start = 0) const { return ToIndex(text_.find(c, Clamp(start))); }
  int Find(const Char* s, int start = 0) const { return ToIndex(text_.find(s, Clamp(start))); }
  int ReverseFind(Char c) const { return ToIndex(text_.rfind(c)); }

  // The search resumes behind the inserted text, so a replacement that contains `from` is not
  // replaced again: "a" to "aa" turns "aba" into "aabaa" and returns 2. Both arguments are copied
  // first, so they may point into this string.
  int Replace(const Char* from, const Char* to) {
    Std f(from), t(to);
    // An empty search text matches at every position, and the loop would never end.
    if (f.empty()) return 0;
    int count = 0;
    for (std::size_t pos = text_.find(f); pos != Std::npos; pos = text_.find(f, pos + t.size())) {
      text_.replace(pos, f.size(), t);
      ++count;
    }
    return count;
  }
  // Changes ASCII letters only; accented letters stay as they are.
  CStringT& MakeUpper() {
    for (auto& c : text_)
      if (c >= 'a' && c <= 'z') c = static_cast<Char>(c - 'a' + 'A');
    return *this;
  }
  // The second loop stops at b, so a text of blanks ends with b == e and becomes empty.
  CStringT& Trim() {
    std::size_t b = 0, e = text_.size();
    while (b < e && Blank(text_[b])) ++b;
    while (e > b && Blank(text_[e - 1])) --e;
    text_ = text_.substr(b, e - b);
    return *this;
  }
  CStringT& TrimLeft() {
    std::size_t b = 0;
    while (b < text_.size() && Blank(text_[b])) ++b;
    text_.erase(0, b);
    return *this;
  }

  // The new text is complete before text_ is replaced, so an argument may point at this string's
  // own characters.
  void Format(const Char* format, ...) {
    va_list args;
    va_start(args, format);
    text_ = platform::FormatV(format, args);
    va_end(args);
  }
  void AppendFormat(const Char* format, ...) {
    va_list args;
    va_start(args, format);
    text_ += platform::FormatV(format, args);
    va_end(args);
  }

  // Text of a string resource of the current resource module; false (and empty) when missing.
  BOOL LoadString(UINT id) {
    // Resources are read as wide text in both instantiations; CStringA then narrows it. A string
    // that exists but is empty also answers FALSE.
    std::wstring w = platform::LoadResourceString(id);
    text_ = Convert(std::wstring_view(w));
    return text_.empty() ? FALSE : TRUE;
  }

  CStringT& operator+=(const CStringT& s) { text_ += s.text_; return *this; }
  // `s` must not be null here, unlike in the constructor.
  CStringT& operator+=(const Char* s) { text_ += s; return *this; }
  CStringT& operator+=(Char c) { text_ += c; return *this; }

  friend CStringT operator+(CStringT a, const CStringT& b) { return a += b; }
  friend CStringT operator+(CStringT a, const Char* b) { return a += b; }
  friend CStringT operator+(const Char* a, const CStringT& b) { return CStringT(a) += b; }
  friend CStringT operator+(CStringT a, Char b) { return a += b; }
  friend bool operator==(const CStringT& a, const CStringT& b) { return a.text_ == b.text_; }
  // Null compares equal to an empty string.
  friend bool operator==(const CStringT& a, const Char* b) { return a.text_ == (b ? b : Empty<Char>()); }
  friend auto operator<=>(const CStringT& a, const CStringT& b) { return a.text_ <=> b.text_; }

 private:
  template <class C>
  static const C* Empty() {
    static const C nothing[1] = {0};
    return nothing;
  }
  // Limits n to 0..length, which keeps substr from throwing on a start behind the end.
  std::size_t Clamp(int n) const {
    if (n < 0) return 0;
    return std::min(static_cast<std::size_t>(n), text_.size());
  }
  static int ToIndex(std::size_t pos) { return pos == Std::npos ? -1 : static_cast<int>(pos); }
  static bool Blank(Char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  static Std Convert(std::wstring_view w) {
    if constexpr (std::is_same_v<Char, wchar_t>) return Std(w);
    else return platform::WideToAnsi(w);
  }
  static Std Convert(std::string_view a) {
    if constexpr (std::is_same_v<Char, char>) return Std(a);
    else return platform::AnsiToWide(a);
  }

  Std text_;
};

using CString = CStringT<wchar_t>;
using CStringW = CStringT<wchar_t>;
using CStringA = CStringT<char>;

// The class library's one-argument formatter: the text of `id` with every "%1" replaced by `arg`.
VEK_PLATFORM_API void AfxFormatString1(CString& out, UINT id, LPCWSTR arg);
// "%1" of `pattern` replaced by `arg`.
VEK_PLATFORM_API CString FormatPercent1(const CString& pattern, LPCWSTR arg);

// The shell's integer reader.
constexpr DWORD STIF_DEFAULT = 0;
constexpr DWORD STIF_SUPPORT_HEX = 1;
VEK_PLATFORM_API BOOL StrToIntExW(LPCWSTR text, DWORD flags, int* value);
