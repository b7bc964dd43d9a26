#include "control_classes.h"
#include "message_loop.h"
#include "platform/commctrl.h"
#include "user_input.h"

namespace platform {
namespace {

class EditState : public ControlState {
 public:
  bool Paint(HWND self) override {
    bool readOnly = (self->style & ES_READONLY) || !self->Enabled();
    PaintColours(self, readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    return true;
  }
};

}  // namespace

std::unique_ptr<ControlState> NewEditState() { return std::make_unique<EditState>(); }

// The person selects the whole text and types; a numeric edit refuses what is not a digit.
bool TypeInto(HWND edit, const std::wstring& text) {
  if (!IsUsable(edit) || edit->className != WC_EDIT || (edit->style & ES_READONLY)) return false;
  MoveFocus(edit);
  std::wstring typed;
  for (wchar_t c : text)
    if (!(edit->style & ES_NUMBER) || (c >= L'0' && c <= L'9')) typed += c;
  edit->text = typed;
  MarkInvalid(edit);
  CommandParent(edit, EN_CHANGE);
  return true;
}

}  // namespace platform
