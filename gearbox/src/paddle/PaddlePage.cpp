/*
 * Carries out the paddle pages' work on controls and single map bits: OfferBox brings a map bit to
 * its check box, and TakeBox brings the clicked state back through SetBit.
 */
#include "paddle/PaddlePage.h"

#include "platform/controls.h"
#include "runtime/strings.h"
#include "setup/CheckErrors.h"

void PaddlePage::SetBit(std::size_t index, std::uint16_t bit, bool on) {
  SetWord(index, on ? Word(index) | bit : Word(index) & ~bit);
}

void PaddlePage::Explain(int control, std::uint32_t stringId) { SetDlgItemText(control, LoadResString(stringId)); }

void PaddlePage::Enable(int control, bool enable) { GetDlgItem(control)->EnableWindow(enable); }

void PaddlePage::OfferBox(const BitBox& box, bool offered) {
  Enable(box.control, offered);
  SetChecked(box.control, offered && HasBit(box.word, box.bit));
}

void PaddlePage::TakeBox(const BitBox& box) { SetBit(box.word, box.bit, Checked(box.control)); }

// The result is FALSE so that OnKillActive can return it directly.
BOOL PaddlePage::RefuseWith(int control, int code) {
  GotoDlgCtrl(GetDlgItem(control));
  ShowGpdCheckError(code);
  return FALSE;
}
