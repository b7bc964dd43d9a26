// The desktop as a test or vekhost plays it: answers message boxes from a script (or with the
// default button) and records every box shown.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace host {

struct ShownBox {
  std::string caption;
  std::string text;  // 8-bit (Windows-1252) copy of the box's text
  unsigned type;
  int answer;
};

class Desktop : public platform::DesktopDriver {
 public:
  Desktop();  // installs itself
  ~Desktop() override;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  using BoxAnswer = std::function<int(const platform::MessageBoxInfo&)>;
  // The next box gets this button, or the answer of the function (which may call exports).
  void AnswerNextBox(int button);
  void AnswerNextBox(BoxAnswer answer);

  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  void ClearBoxes() { boxes_.clear(); }

  int AnswerMessageBox(const platform::MessageBoxInfo& box) override;

 private:
  std::deque<BoxAnswer> answers_;
  std::vector<ShownBox> boxes_;
  platform::DesktopDriver* previous_;
};

}  // namespace host
