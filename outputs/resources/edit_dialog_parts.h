// The styles the edit dialog templates are made of.
#pragma once

#include "platform/commctrl.h"
#include <vector>

#include "platform/resources.h"

namespace kestun::parts {

constexpr DWORD kPopup = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kSortedList = kList | CBS_SORT;
constexpr DWORD kNumber = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kDefault = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kSpin = UDS_ARROWKEYS;

}  // namespace kestun::parts

namespace kestun {

// The texts of the edit dialog templates, in one language.
struct EditDialogTexts {
  const wchar_t* ok;
  const wchar_t* cancel;
  // Rev-counter dialog.
  const wchar_t* revCaption;
  const wchar_t* revGroup;
  const wchar_t* revPulses;
  const wchar_t* revNoteGroup;
  const wchar_t* revNote;
  // Map and motor scale dialogs.
  const wchar_t* scaleCaption;
  const wchar_t* scaleGroup;
  const wchar_t* verticalInput;
  const wchar_t* horizontalInput;
  // Command settings dialog.
  const wchar_t* settingsCaption;
  const wchar_t* settingsGroup;
  const wchar_t* onOffFamily;
  const wchar_t* pwmFamily;
  const wchar_t* angularFamily;
  const wchar_t* synchronousFamily;
  const wchar_t* parameter;
  const wchar_t* inversion;
  const wchar_t* peakHoldMode;
  const wchar_t* pushPullMode;
  const wchar_t* peakHoldTuning;
  const wchar_t* peakHoldLabel;
  const wchar_t* noteGroup;
  // Peak-and-hold dialog.
  const wchar_t* peakCaption;
  const wchar_t* peakTypeGroup;
  const wchar_t* wholeDuration;
  const wchar_t* untilCurrent;
  const wchar_t* durationGroup;
  const wchar_t* durationLabel;
  const wchar_t* peakCurrentGroup;
  const wchar_t* peakCurrentLabel;
  const wchar_t* holdCurrentGroup;
  const wchar_t* holdCurrentLabel;
};

// The four templates with these texts.
std::vector<platform::DialogTemplate> EditDialogs(const EditDialogTexts& texts);

}  // namespace kestun
