/*
 * Shows a text from the string resources in a help pop-up at the mouse position of the help
 * request.
 */
#include "runtime/context_help.h"

#include "platform/htmlhelp.h"
#include "runtime/strings.h"

namespace {
constexpr int kHelpPopupSize = 52;  // the size of the help viewer's pop-up structure
constexpr COLORREF kDefaultColour = static_cast<COLORREF>(-1);
}  // namespace

void ShowHelpPopup(HWND owner, UINT textId, const HELPINFO& info) {
  CString text = LoadResString(textId);
  HH_POPUP popup{};
  popup.cbStruct = kHelpPopupSize;
  popup.pszText = text;
  popup.pt = info.MousePos;
  // Minus one as a colour or margin asks the viewer for its default.
  popup.clrForeground = popup.clrBackground = kDefaultColour;
  popup.rcMargins = RECT{-1, -1, -1, -1};
  HtmlHelp(owner, nullptr, HH_DISPLAY_TEXT_POPUP, reinterpret_cast<DWORD_PTR>(&popup));
}
