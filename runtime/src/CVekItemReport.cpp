/*
 * Keeps one general message and one message per item, and shows them as blocks of rows in the
 * report window. Setting a message stores it first, then refills the list and shows or hides the
 * window, depending on whether a message is left.
 */
#include "runtime/CVekItemReport.h"

#include <algorithm>

// A negative count is taken as 0. The names are read once, here, so later changes behind nameOf do
// not reach the report.
CVekItemReport::CVekItemReport(CWnd* parent, MachineContext* owner, const CString& caption, int count,
                               const NameReader& nameOf, OnGeneralMessage form, UINT templateId, int list)
    : CVekReport(parent, owner, caption, templateId, list),
      form_(form),
      itemMessages_(static_cast<std::size_t>(std::max(count, 0))) {
  for (int i = 0; i < ItemCount(); ++i) itemNames_.push_back(nameOf(i));
}

// Index -1 stands for the general message, which in the ClearItems form also empties the item
// messages. Another index outside the items changes nothing.
void CVekItemReport::SetMessage(int index, const CString& message) {
  if (index == -1) {
    generalMessage_ = message;
    if (form_ == OnGeneralMessage::ClearItems) std::fill(itemMessages_.begin(), itemMessages_.end(), CString());
  } else if (IsItem(index)) {
    itemMessages_[static_cast<std::size_t>(index)] = message;
  } else {
    return;
  }
  Rebuild();
}

void CVekItemReport::SetMapMessage(int index, const CString& message) {
  if (!IsItem(index) || ItemName(index).IsEmpty()) return;
  itemMessages_[static_cast<std::size_t>(index)] = message;
  Rebuild();
}

bool CVekItemReport::HoldsMessage() const {
  return !generalMessage_.IsEmpty() ||
         std::any_of(itemMessages_.begin(), itemMessages_.end(), [](const CString& m) { return !m.IsEmpty(); });
}

BOOL CVekItemReport::OnInitDialog() {
  // The base class must run first, since it inserts the column the rows need.
  CVekReport::OnInitDialog();
  ListMessages();
  return TRUE;
}

// Every block ends with an empty row. An item of a report of maps gets a message only when it
// is named, so every item with a message is listed.
void CVekItemReport::ListMessages() {
  // The list is refilled from nothing. Name "Bank 1" with message "Bad" gives the rows "Bank 1",
  // "Bad" and an empty one.
  List()->DeleteAllItems();
  if (!generalMessage_.IsEmpty()) AppendRows(generalMessage_ + L"\n");
  for (int i = 0; i < ItemCount(); ++i)
    if (!ItemMessage(i).IsEmpty()) AppendRows(ItemName(i) + L"\n" + ItemMessage(i) + L"\n");
}

void CVekItemReport::Rebuild() {
  // Without a window the message is only stored; OnInitDialog lists it later.
  if (!GetSafeHwnd()) return;
  ListMessages();
  UpdateVisibility();
}

void CVekItemReport::UpdateVisibility() {
  if (!GetSafeHwnd()) return;
  if (HoldsMessage()) {
    ShowAndEnable();
  } else {
    ShowWindow(SW_HIDE);
  }
}

// Gives an empty string for a null or empty variable name and for a failed read.
CString ReadUpperCasedLabel(MachineContext& ctx, const char* variable,
                            int (*readLabel)(MachineContext&, const char*, CStringA&)) {
  CStringA label;
  if (!variable || !*variable || !readLabel(ctx, variable, label)) return L"";
  return CString(label).MakeUpper();
}
