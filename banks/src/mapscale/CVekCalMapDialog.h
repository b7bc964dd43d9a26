// The dialog of the limit-overshoot edit (template 1012): the map's vertical scale input, shown
// and not editable, and the choice of its horizontal input between the measured quantity and
// its deviation. OK stores the choice in the option word.
#pragma once

#include <cstdint>

#include "platform/dialog.h"

class ActionRun;
class CVekBnkContext;
struct LimitOvershootMap;

class CVekCalMapDialog : public CDialog {
 public:
  CVekCalMapDialog(CWnd* parent, CVekBnkContext* ctx, const CString& caption, std::int32_t kind);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CVekBnkContext* context;
  CString caption;
  std::int32_t mapKind;
  std::uint16_t optionBits;  // the limit-overshoot bits of the option word when the dialog opened
  CStringA targetMap;        // "" for a kind that names no map
  CStringA verticalLabel;
  CStringA choiceLabel;
  std::int32_t choice = -1;
  ActionRun* run = nullptr;           // the edit the dialog was opened for
  CVekCalMapDialog* outer = nullptr;  // the edit dialog open when this one opened

 protected:
  void OnChoiceSelected();
  void OnChoiceCloseUp();

  DECLARE_MESSAGE_MAP()

 private:
  void ShowVerticalInput();
  void ShowChoices(const LimitOvershootMap& map);
  void AddChoice(const CStringA& variable);
};
