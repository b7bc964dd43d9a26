// The desktop as a test or vekhost plays it: scripted steps for the modal dialogs that wait for
// the user, scripted answers for message boxes (or their default button), and the record of
// every box and help pop-up shown.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/ui.h"

class CWnd;

namespace host {

struct ShownBox {
  std::string caption;
  std::string text;  // 8-bit (Windows-1252) copy of the box's text
  unsigned type;
  int answer;
};

struct ShownHelp {
  std::string text;  // 8-bit (Windows-1252) copy
  long x, y;         // screen point of the pop-up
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

  // One user step: the next time a modal dialog waits, the step runs on that (innermost)
  // dialog; it acts through platform::Ui or calls exports as the host does. Steps run in the
  // order they were added, across nested dialogs. A dialog that waits with no step left is
  // cancelled.
  using DialogStep = std::function<void(CWnd& dialog)>;
  void AddStep(DialogStep step);
  // The same through what a person sees of the dialog; a step of the host while a dialog waits.
  void AddUserStep(std::function<void(platform::Ui dialog)> step);
  void AddHostStep(std::function<void()> step);
  std::size_t PendingSteps() const { return steps_.size(); }

  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  // The texts of the boxes shown, in order.
  std::vector<std::string> BoxTexts() const;
  void ClearBoxes() { boxes_.clear(); }
  const std::vector<ShownHelp>& HelpPopups() const { return help_; }
  // Captions of the dialogs cancelled because no step was left for them.
  const std::vector<std::string>& CancelledDialogs() const { return cancelled_; }

  int AnswerMessageBox(const platform::MessageBoxInfo& box) override;
  bool TakeModalStep(CWnd& dialog) override;
  void ShowHelpPopup(const platform::HelpPopup& popup) override;

 private:
  std::deque<BoxAnswer> answers_;
  std::deque<DialogStep> steps_;
  std::vector<ShownBox> boxes_;
  std::vector<ShownHelp> help_;
  std::vector<std::string> cancelled_;
  platform::DesktopDriver* previous_;
};

}  // namespace host
