#include "dialogs.h"

#include "display_resource.h"
#include "platform/commctrl.h"
#include "platform/msgbox.h"

namespace wibrox {
namespace {
constexpr DWORD kPopup = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kList = LVS_REPORT | LVS_ALIGNLEFT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
}  // namespace

// The caption "Machine" is replaced by the machine's title when a window opens.
std::vector<platform::DialogTemplate> DisplayDialogs(const wchar_t* configurationGroup, const wchar_t* tuningGroup) {
  return {
      {IDD_CONFIGURATION_DISPLAY,
       L"Machine",
       339,
       331,
       {
           {IDOK, WC_BUTTON, L"OK", kOk, 53, 310, 50, 14},
           {IDC_CONFIGURATION_GROUP, WC_BUTTON, configurationGroup, BS_GROUPBOX, 7, 7, 325, 296},
           {IDC_CONFIGURATION_LIST, WC_LISTVIEW, L"", kList | LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER, 14, 18, 311, 278},
       },
       kPopup},
      {IDD_TUNING_LIST,
       L"Machine",
       499,
       332,
       {
           {IDOK, WC_BUTTON, L"OK", kOk, 53, 311, 50, 14},
           {IDC_TUNING_GROUP, WC_BUTTON, tuningGroup, BS_GROUPBOX, 7, 7, 485, 296},
           {IDC_TUNING_LIST, WC_LISTVIEW, L"", kList, 14, 18, 478, 278},
       },
       kPopup},
  };
}

const std::vector<platform::DialogTemplate> kDialogs = DisplayDialogs(L"Engine configuration", L"Tuning datas");

}  // namespace wibrox
