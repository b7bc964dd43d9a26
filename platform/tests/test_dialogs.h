// Dialog templates of the window tests and a dialog that records what reaches it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/afx.h"

namespace test {

// Template ids and control ids.
constexpr UINT kControlsDialog = 9100;
enum ControlId : int {
  kSortedCombo = 1001,
  kCombo = 1002,
  kList = 1003,
  kTab = 1004,
  kTrackbar = 1005,
  kUpDown = 1006,
  kProgress = 1007,
  kCheckBox = 1008,
  kRadioA = 1009,
  kRadioB = 1010,
  kGroupBox = 1011,
  kNumberEdit = 1012,
  kTextEdit = 1013,
  kLabel = 1014,
  kPushButton = 1015,
  kDisabledButton = 1016,
};
constexpr UINT kHiddenOkDialog = 9200;  // OK hidden, Cancel disabled
constexpr UINT kSheetDialog = 9300;     // OK, Cancel and the frame of a sheet
constexpr int kSheetFrame = 1100;
constexpr UINT kFirstPage = 9301, kSecondPage = 9302, kThirdPage = 9303;
constexpr int kPageEdit = 1200;

// A dialog of a template that records, as text, the commands and notifications it receives;
// the hooks let a test give it behaviour.
class RecordingDialog : public CDialog {
 public:
  explicit RecordingDialog(UINT templateId, std::vector<std::string>* log = nullptr)
      : CDialog(templateId), log_(log ? log : &ownLog) {}

  std::function<BOOL()> onInit;
  std::function<void()> onOK;
  std::function<bool(NMHDR*, LRESULT*)> onNotify;  // true: handled
  std::function<void(int id, int code)> onCommand;
  std::function<void(CDataExchange*)> exchange;
  std::vector<std::string> ownLog;

  const std::vector<std::string>& Log() const { return *log_; }
  void Record(const std::string& entry) { log_->push_back(entry); }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  std::vector<std::string>* log_;
};

// The name of a notification code ("CBN_SELENDOK", "NM_CUSTOMDRAW"...).
std::string CommandName(int code);
std::string NotifyName(UINT code);

}  // namespace test
