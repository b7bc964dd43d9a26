#include "host/desktop.h"

#include "platform/codepage.h"

namespace host {

Desktop::Desktop() : previous_(platform::InstallDesktopDriver(this)) {}

Desktop::~Desktop() { platform::InstallDesktopDriver(previous_); }

void Desktop::AnswerNextBox(int button) {
  answers_.push_back([button](const platform::MessageBoxInfo&) { return button; });
}

void Desktop::AnswerNextBox(BoxAnswer answer) { answers_.push_back(std::move(answer)); }

int Desktop::AnswerMessageBox(const platform::MessageBoxInfo& box) {
  std::size_t index = boxes_.size();
  boxes_.push_back({platform::WideToAnsi(box.caption.Str()), platform::WideToAnsi(box.text.Str()), box.type, 0});
  int answer = platform::MessageBoxDefaultButton(box.type);
  if (!answers_.empty()) {
    BoxAnswer next = std::move(answers_.front());
    answers_.pop_front();
    answer = next(box);
  }
  boxes_[index].answer = answer;
  return answer;
}

}  // namespace host
