#include "dialogs.h"

#include "display_resource.h"
#include "platform/commctrl.h"
#include "platform/msgbox.h"

namespace wibrox {
namespace {
constexpr DWORD kPopup = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kList = LVS_REPORT | LVS_ALIGNLEFT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;

// A window of one list in a group box, OK below them. The caption "Machine" is replaced by the
// machine's title when the window opens.
platform::DialogTemplate ListWindow(UINT id, int cx, int cy, int group, const wchar_t* groupText, int list,
                                    int listWidth, DWORD listStyle) {
  return {id,
          L"Machine",
          cx,
          cy,
          {
              {IDOK, WC_BUTTON, L"OK", kOk, 53, cy - 21, 50, 14},
              {group, WC_BUTTON, groupText, BS_GROUPBOX, 7, 7, cx - 14, 296},
              {list, WC_LISTVIEW, L"", listStyle, 14, 18, listWidth, 278},
          },
          kPopup};
}

}  // namespace

std::vector<platform::DialogTemplate> DisplayDialogs(const wchar_t* configurationGroup, const wchar_t* tuningGroup) {
  return {ListWindow(IDD_CONFIGURATION_DISPLAY, 339, 331, IDC_CONFIGURATION_GROUP, configurationGroup,
                     IDC_CONFIGURATION_LIST, 311, kList | LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER),
          ListWindow(IDD_TUNING_LIST, 499, 332, IDC_TUNING_GROUP, tuningGroup, IDC_TUNING_LIST, 478, kList)};
}

const std::vector<platform::DialogTemplate> kDialogs = DisplayDialogs(L"Engine configuration", L"Tuning datas");

}  // namespace wibrox
