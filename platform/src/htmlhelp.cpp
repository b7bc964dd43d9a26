/*
 * Answers only the text-popup help command, passing its text to the installed driver or else to
 * standard error.
 */
#include "platform/htmlhelp.h"

#include "platform/desktop.h"
#include "platform/resources.h"

HWND HtmlHelpW(HWND, LPCWSTR, UINT command, DWORD_PTR data) {
  if (command != HH_DISPLAY_TEXT_POPUP || !data) return nullptr;
  const auto* popup = reinterpret_cast<const HH_POPUP*>(data);
  const wchar_t* text = popup->pszText;
  // The resource is looked up only when the popup brings no text of its own.
  if (!text && popup->idString) text = platform::FindStringResource(popup->hinst, popup->idString);
  platform::HelpPopup shown{text ? text : L"", popup->pt};
  if (platform::DesktopDriver* driver = platform::InstalledDesktopDriver()) driver->ShowHelpPopup(shown);
  else platform::DesktopDriver::ShowHelpPopupOnStandardError(shown);
  return nullptr;
}
