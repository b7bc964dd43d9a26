/*
 * Builds the template of the window that lists configuration errors and holds the table with its
 * English version. A caller chooses the texts and control ids, while sizes, positions and styles
 * are fixed here, so the templates differ only in wording and ids.
 */
#include "common_dialogs.h"

#include "platform/commctrl.h"
#include "platform/msgbox.h"

namespace common {

platform::DialogTemplate ReportDialog(UINT id, const wchar_t* caption, const wchar_t* close, const wchar_t* note,
                                      int groupId, int listId) {
  // LVS_SHOWSELALWAYS keeps the selected line marked when the focus leaves the list.
  constexpr DWORD kListStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER |
                               LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
  return {id,
          caption,
          355,
          106,
          {
              {IDOK, WC_BUTTON, close, BS_DEFPUSHBUTTON | WS_TABSTOP, 27, 85, 50, 14},
              {groupId, WC_BUTTON, note, BS_GROUPBOX, 7, 7, 341, 71},
              {listId, WC_LISTVIEW, L"", kListStyle, 14, 18, 327, 53},
          },
          DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU};
}

const std::vector<platform::DialogTemplate> kDialogs = {
    ReportDialog(1009, L"Error configuration report", L"Close",
                 L"Incompatible configurations have been found, please, tune again to cancel these errors"),
};

}  // namespace common
