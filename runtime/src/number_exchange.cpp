/*
 * Exchanges an int with an edit control, reading it back strictly: empty text, signs, spaces and
 * values above the int range all give kNotANumber.
 */
#include "runtime/number_exchange.h"

#include <cstdint>
#include <limits>

namespace {

int ReadDigits(const CString& text) {
  if (text.IsEmpty()) return kNotANumber;
  std::int64_t value = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    if (c < L'0' || c > L'9') return kNotANumber;
    value = value * 10 + (c - L'0');
    // Checking after each digit keeps the 64-bit value from overflowing, however long the text is.
    if (value > std::numeric_limits<int>::max()) return kNotANumber;
  }
  return static_cast<int>(value);
}

}  // namespace

void DDX_Number(CDataExchange* dx, int id, int& value) {
  if (!dx->m_bSaveAndValidate) return DDX_Text(dx, id, value);
  dx->PrepareEditCtrl(id);
  CString text;
  dx->m_pDlgWnd->GetDlgItemText(id, text);
  value = ReadDigits(text);
}
