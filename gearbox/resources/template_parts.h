// Pieces the set-up dialog templates are made of: the styles of their controls, a value shown
// by a trackbar with its up-down control, value text and label in a group box, and a numeric
// edit with its label.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/commctrl.h"
#include "platform/resources.h"

namespace dralen::parts {

constexpr DWORD kPopup = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kPage = WS_CHILD | DS_CONTROL;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kNumber = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kTrackbar = TBS_HORZ | TBS_NOTICKS | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

// Every page of the set-up sheets has this size, in dialog units.
constexpr int kPageWidth = 450;
constexpr int kPageHeight = 250;

using Controls = std::vector<platform::ControlTemplate>;

inline Controls Join(std::initializer_list<Controls> parts) {
  Controls all;
  for (const Controls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The ids of a group that shows one value by a trackbar.
struct SliderIds {
  int group, track, spin, value, label;
};

// The group box at (x, y), 50 units high: the trackbar, its up-down control and the value text
// on the first line, the label below.
inline Controls SliderGroup(SliderIds ids, const wchar_t* caption, const wchar_t* label, int x, int y, int width) {
  const int trackWidth = width - 80;
  return {{ids.group, WC_BUTTON, caption, BS_GROUPBOX, x, y, width, 50},
          {ids.track, TRACKBAR_CLASS, L"", kTrackbar, x + 7, y + 12, trackWidth, 15},
          {ids.spin, UPDOWN_CLASS, L"", UDS_ARROWKEYS, x + 10 + trackWidth, y + 12, 10, 15},
          {ids.value, WC_STATIC, L"", SS_LEFT, x + 24 + trackWidth, y + 14, 52, 10},
          {ids.label, WC_STATIC, label, SS_LEFT, x + 7, y + 32, width - 14, 14}};
}

// A numeric edit at (x, y) with its label to the right.
inline Controls NumberEdit(int edit, int label, const wchar_t* text, int x, int y, int width) {
  return {{edit, WC_EDIT, L"", kNumber, x, y, 40, 12},
          {label, WC_STATIC, text, SS_LEFT, x + 45, y + 2, width - 45, 10}};
}

// A page's explanation text, filled from the string table when the page opens.
inline Controls Explanation(int id, int y) { return {{id, WC_STATIC, L"", SS_LEFT, 10, y, 430, kPageHeight - 5 - y}}; }

}  // namespace dralen::parts
