/*
 * Stands in for the user while a plug-in shows message boxes and dialogs. Tests queue answers and
 * dialog steps beforehand; the platform layer calls back here for each box, modal step or help
 * popup, and the queues are used up in order. What was shown is recorded as ANSI text for later
 * checks.
 */
#include "host/desktop.h"

#include "platform/codepage.h"
#include "platform/wnd.h"

namespace host {

Desktop::Desktop() : previous_(platform::InstallDesktopDriver(this)) {}

// Puts back the driver found at construction, so nested desktops must end in reverse order.
Desktop::~Desktop() { platform::InstallDesktopDriver(previous_); }

void Desktop::AnswerNextBox(int button) {
  answers_.push_back([button](const platform::MessageBoxInfo&) { return button; });
}

void Desktop::AnswerNextBox(BoxAnswer answer) { answers_.push_back(std::move(answer)); }

void Desktop::AddStep(DialogStep step) { steps_.push_back(std::move(step)); }

void Desktop::AddUserStep(std::function<void(platform::Ui dialog)> step) {
  AddStep([step = std::move(step)](CWnd& dialog) { step(platform::Ui(dialog)); });
}

void Desktop::AddHostStep(std::function<void()> step) {
  AddStep([step = std::move(step)](CWnd&) { step(); });
}

int Desktop::AnswerMessageBox(const platform::MessageBoxInfo& box) {
  // An index and not a reference, because the answer below may open another box and make boxes_
  // grow.
  std::size_t index = boxes_.size();
  boxes_.push_back({platform::WideToAnsi(box.caption.Str()), platform::WideToAnsi(box.text.Str()), box.type, 0});
  int answer = platform::MessageBoxDefaultButton(box.type);
  if (!answers_.empty()) {
    BoxAnswer next = std::move(answers_.front());
    // Removed before it runs, so a box opened from within the answer takes the next one in the
    // queue.
    answers_.pop_front();
    answer = next(box);
  }
  boxes_[index].answer = answer;
  return answer;
}

bool Desktop::TakeModalStep(CWnd& dialog) {
  if (steps_.empty()) {
    CString caption;
    dialog.GetWindowText(caption);
    cancelled_.push_back(platform::WideToAnsi(caption.Str()));
    // With no step left, the dialog's caption is noted and false tells the caller that nothing was
    // done.
    return false;
  }
  DialogStep step = std::move(steps_.front());
  steps_.pop_front();
  step(dialog);
  return true;
}

void Desktop::ShowHelpPopup(const platform::HelpPopup& popup) {
  help_.push_back({platform::WideToAnsi(popup.text.Str()), static_cast<long>(popup.point.x),
                   static_cast<long>(popup.point.y)});
}

std::vector<std::string> Desktop::BoxTexts() const {
  std::vector<std::string> texts;
  for (const ShownBox& box : boxes_) texts.push_back(box.text);
  return texts;
}

}  // namespace host
