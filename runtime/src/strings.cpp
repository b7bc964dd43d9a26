/*
 * Loads resource strings and fills one into another. Despite its name, formatId is the string
 * inserted for %1, while id is the one holding the placeholder.
 */
#include "runtime/strings.h"

#include "platform/cstring.h"

CString LoadResStringW(std::uint32_t id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString LoadResString(std::uint32_t id, std::uint32_t formatId) {
  if (formatId == 0) return LoadResStringW(id);
  return FormatResString(id, LoadResStringW(formatId));
}

CString FormatResString(std::uint32_t id, const CString& text) {
  CString out;
  AfxFormatString1(out, id, text);
  return out;
}

CStringA LoadResStringA(std::uint32_t id) { return CStringA(LoadResStringW(id)); }
