/*
 * Provides printf-style formatting, string-resource lookup and integer parsing. The two FormatV
 * overloads size their output differently, and AfxFormatString1 feeds a loaded resource string to
 * FormatPercent1. A failed format or a missing resource gives an empty string.
 */
#include "platform/cstring.h"

#include <cstdio>
#include <vector>

#include "platform/module.h"
#include "platform/resources.h"

namespace platform {

std::wstring FormatV(const wchar_t* format, va_list args) {
  std::vector<wchar_t> buffer(256);
  for (;;) {
    // Formatting uses up an argument list, so every attempt works on a fresh copy.
    va_list copy;
    va_copy(copy, args);
    int n = std::vswprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
    if (n >= 0) return std::wstring(buffer.data(), static_cast<std::size_t>(n));
    if (buffer.size() > (1u << 20)) return std::wstring();  // a format the C library rejects
    // vswprintf reports a short buffer only as a negative result, without the length needed, so
    // the size grows 256, 1024, 4096 and on to 4194304 before giving up.
    buffer.resize(buffer.size() * 4);
  }
}

std::string FormatV(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) return std::string();
  // The extra character is room for the terminator, cut off again below.
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::wstring LoadResourceString(UINT id) {
  const wchar_t* text = FindStringResource(AfxGetResourceHandle(), id);
  return text ? std::wstring(text) : std::wstring();
}

}  // namespace platform

CString FormatPercent1(const CString& pattern, LPCWSTR arg) {
  CString out = pattern;
  out.Replace(L"%1", arg ? arg : L"");
  return out;
}

void AfxFormatString1(CString& out, UINT id, LPCWSTR arg) {
  out = FormatPercent1(CString(platform::LoadResourceString(id)), arg);
}

BOOL StrToIntExW(LPCWSTR text, DWORD flags, int* value) {
  if (!text || !value) return FALSE;
  const wchar_t* p = text;
  while (*p == L' ' || *p == L'\t') ++p;
  bool negative = false;
  if (*p == L'+' || *p == L'-') negative = (*p++ == L'-');
  // Unsigned arithmetic wraps where int would overflow: 0xFFFFFFFF comes out as -1.
  std::uint32_t result = 0;
  auto hexDigit = [](wchar_t c) -> int {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
  };
  // The prefix counts only with a hex digit after it, so "0x" alone reads as decimal 0. Text after
  // the digits is ignored: "12ab" gives 12.
  if ((flags & STIF_SUPPORT_HEX) && p[0] == L'0' && (p[1] == L'x' || p[1] == L'X') && hexDigit(p[2]) >= 0) {
    for (p += 2; hexDigit(*p) >= 0; ++p) result = result * 16 + static_cast<std::uint32_t>(hexDigit(*p));
  } else {
    if (*p < L'0' || *p > L'9') return FALSE;
    for (; *p >= L'0' && *p <= L'9'; ++p) result = result * 10 + static_cast<std::uint32_t>(*p - L'0');
  }
  if (negative) result = 0u - result;
  *value = static_cast<int>(result);
  return TRUE;
}
