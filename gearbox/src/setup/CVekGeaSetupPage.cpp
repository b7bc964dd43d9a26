/*
 * Gives the set-up pages access to the context and edited map through their dialog pointer, and
 * holds small control helpers. Nothing is copied: a change through Word is at once a change of the
 * dialog's map.
 */
#include "setup/CVekGeaSetupPage.h"

#include "platform/controls.h"
#include "platform/msgbox.h"
#include "runtime/type_codes.h"
#include "setup/CVekGeaSetupDialog.h"

CVekGeaContext& CVekGeaSetupPage::Context() const { return *dialog->context; }

// at() throws for an index beyond the map.
std::uint16_t& CVekGeaSetupPage::Word(std::size_t index) const { return dialog->edited.at(index); }

bool CVekGeaSetupPage::Initialized() const { return dialog->initialized != 0; }

CString CVekGeaSetupPage::InputValueText(int role, std::uint16_t value) const {
  CString text;
  if (Context().roleKind[role] & kKindCalculated)
    FormatItemValue(Context(), Context().calculatedSourceName[role], value, text, 0, 0);
  else
    text.Format(L"%u", static_cast<unsigned>(value));
  return text;
}

void CVekGeaSetupPage::StepWithin(std::uint16_t& word, int delta, std::int32_t low, std::int32_t high) {
  // A word above the range cannot rise but can still be stepped down, and one below it can only
  // rise.
  if (delta < 0 && word < high) ++word;
  else if (delta > 0 && word > low) --word;
}

void CVekGeaSetupPage::Refuse(int controlId, UINT messageId) {
  // Focus moves first, so it returns to this control when the message box closes.
  GotoDlgCtrl(GetDlgItem(controlId));
  AfxMessageBox(messageId, MB_ICONERROR | MB_OK);
}

void CVekGeaSetupPage::SetBit(std::uint16_t& word, std::uint16_t bit, bool set) {
  word = static_cast<std::uint16_t>(set ? word | bit : word & ~bit);
}

void CVekGeaSetupPage::SetChecked(int boxId, bool checked) {
  static_cast<CButton*>(GetDlgItem(boxId))->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

bool CVekGeaSetupPage::Checked(int boxId) const {
  return static_cast<CButton*>(GetDlgItem(boxId))->GetCheck() == BST_CHECKED;
}
