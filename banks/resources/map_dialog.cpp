/*
 * Lays out the scale-input dialog once and takes its texts as parameters, so both languages share
 * the control ids, positions and styles the dialog code relies on.
 */
#include "map_dialog.h"

#include "platform/commctrl.h"
#include "platform/msgbox.h"

namespace hoskel {

platform::DialogTemplate MapDialog(const wchar_t* caption, const wchar_t* group, const wchar_t* vertical,
                                   const wchar_t* horizontal, const wchar_t* cancel) {
  // A drop-down list lets the user pick an entry but not type one, so a selection is always an
  // index into the list.
  constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
  // Each label starts just right of its combo box: 14 + 150 = 164, label at 166. A combo's height
  // of 120 includes its dropped list, which is why the rows can be 16 apart.
  return {IDD_MAP_SCALE,
          caption,
          367,
          86,
          {{IDC_MAP_GROUP, WC_BUTTON, group, BS_GROUPBOX, 7, 7, 353, 50},
           {IDC_VERTICAL_INPUT, WC_COMBOBOX, L"", kList, 14, 19, 150, 120},
           {IDC_VERTICAL_LABEL, WC_STATIC, vertical, SS_LEFT, 166, 19, 186, 12},
           {IDC_HORIZONTAL_INPUT, WC_COMBOBOX, L"", kList, 14, 35, 150, 120},
           {IDC_HORIZONTAL_LABEL, WC_STATIC, horizontal, SS_LEFT, 166, 35, 186, 12},
           {IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 30, 65, 50, 14},
           {IDCANCEL, WC_BUTTON, cancel, WS_TABSTOP, 107, 65, 50, 14}},
          DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU};
}

const std::vector<platform::DialogTemplate> kDialogs = {
    MapDialog(L"Map scale input data selection", L"Map scale input data selection", L"Map vertical data",
              L"Map horizontal data", L"Cancel"),
};

}  // namespace hoskel
