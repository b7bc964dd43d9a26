// What the pages of the gearbox set-up dialogs share: the set-up dialog they belong to (set by
// the sheet before the pages' windows exist), through it the context and the edited map, and the
// small routines of their controls.
#pragma once

#include <cstdint>

#include "platform/propsheet.h"

class CVekGeaContext;
class CVekGeaSetupDialog;

class CVekGeaSetupPage : public CPropertyPage {
 public:
  explicit CVekGeaSetupPage(UINT templateId) : CPropertyPage(templateId) {}

  CVekGeaSetupDialog* dialog = nullptr;

 protected:
  CVekGeaContext& Context() const;
  // A word of the edited map; the page keeps to words the map holds.
  std::uint16_t& Word(std::size_t index) const;
  // Pages validate nothing while the dialog embeds its sheet.
  bool Initialized() const;

  // The text of a value of a role input: the host's display text for a calculated input, else
  // the value in decimal.
  CString InputValueText(int role, std::uint16_t value) const;
  // An up-down arrow: the up arrow (a negative delta) raises the word by one while it is below
  // the range's high end, the down arrow lowers it while it is above the low end.
  static void StepWithin(std::uint16_t& word, int delta, std::int32_t low, std::int32_t high);
  // The focus goes to the control, then the message (error icon).
  void Refuse(int controlId, UINT messageId);
  static void SetBit(std::uint16_t& word, std::uint16_t bit, bool set);
  void SetChecked(int boxId, bool checked);
  bool Checked(int boxId) const;
};
