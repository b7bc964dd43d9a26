/*
 * Answers message boxes in code: the button bits of the type give the possible answers, then an
 * installed desktop driver chooses one, or failing that the default button is taken and the box is
 * logged to stderr. The global functions differ in where text and caption come from and share one
 * helper for the answer.
 */
#include "platform/msgbox.h"

#include <cstdio>

#include "platform/desktop.h"
#include "platform/module.h"
#include "message_loop.h"

namespace platform {

std::vector<int> MessageBoxButtons(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

int MessageBoxDefaultButton(UINT type) {
  std::vector<int> buttons = MessageBoxButtons(type);
  // MB_DEFBUTTON2 is 0x100, so the shift gives index 1, which is IDNO for MB_YESNO. An index past
  // the list, such as 2 with two buttons, falls back to the first button.
  std::size_t index = (type & MB_DEFMASK) >> 8;
  return index < buttons.size() ? buttons[index] : buttons.front();
}

namespace {

int ShowMessageBox(const MessageBoxInfo& box) {
  CancelMouseCapture();
  if (DesktopDriver* driver = InstalledDesktopDriver()) return driver->AnswerMessageBox(box);
  int answer = MessageBoxDefaultButton(box.type);
  std::fprintf(stderr, "[message box] %s: %s -> %d\n", WideToAnsi(box.caption.Str()).c_str(),
               WideToAnsi(box.text.Str()).c_str(), answer);
  return answer;
}

}  // namespace
}  // namespace platform

int AfxMessageBox(LPCWSTR text, UINT type, UINT) {
  return platform::ShowMessageBox({AfxGetAppName(), text, type});
}

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(stringId);
  return AfxMessageBox(text, type, helpId);
}

int MessageBoxW(CWnd*, LPCWSTR text, LPCWSTR caption, UINT type) {
  return platform::ShowMessageBox({caption ? caption : L"Error", text, type});
}
