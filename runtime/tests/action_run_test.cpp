// The action runner: a begun action ends once under its own name, and the modal dialogs of
// actions form a chain through which the host's cancel reaches every dialog still open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context_test.h"
#include "dialog_test_resources.h"
#include "platform/afx.h"
#include "runtime/ActionRun.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ActionRunTest : public ContextTest {
 protected:
  std::vector<std::string> Ended() const {
    std::vector<std::string> names;
    for (const auto& request : host.Requests(EndAction)) names.push_back(request.name);
    return names;
  }
};

TEST_F(ActionRunTest, EndsItsActionOnceUnderItsOwnName) {
  ActionRun run("SETCMD_1");
  ctx.actionName = "SETCMD_2";  // a second action has begun meanwhile
  EXPECT_FALSE(run.Ended());
  run.End(ctx);
  EXPECT_TRUE(run.Ended());
  run.End(ctx);
  EXPECT_TRUE(run.Ended());
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1"));
}

// A dialog of an action, as a plug-in's action dialogs keep their place in the chain.
class ActionDialog : public CDialog {
 public:
  ActionDialog() : CDialog(kNumbersDialog) {}
  ActionRun* run = nullptr;
  ActionDialog* outer = nullptr;
};

TEST_F(ActionRunTest, TheHostsCancelClosesADialogAndTheOneItOpenedOver) {
  ActionDialog* innermost = nullptr;
  ActionRun first("SETCMD_1"), second("SETCMD_2");
  std::vector<std::string> closed;
  // While the first dialog waits, a second action begins and opens its dialog over it.
  desktop.AddStep([&](CWnd& dialog) {
    EXPECT_EQ(innermost, &dialog);
    EXPECT_EQ(RunActionModal(innermost, std::make_unique<ActionDialog>(), second), IDCANCEL);
    EXPECT_EQ(innermost, &dialog);
  });
  // The host cancels while the second dialog waits: each open dialog closes, innermost first.
  desktop.AddStep([&](CWnd& dialog) {
    EXPECT_EQ(innermost, &dialog);
    ForEachOpenDialog(innermost, [&](ActionDialog& open) {
      closed.push_back(open.run->name.GetString());
      open.EndDialog(IDCANCEL);
    });
  });
  EXPECT_EQ(RunActionModal(innermost, std::make_unique<ActionDialog>(), first), IDCANCEL);
  EXPECT_EQ(innermost, nullptr);
  EXPECT_THAT(closed, ElementsAre("SETCMD_2", "SETCMD_1"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());  // closed by the cancel, not for want of a step
}

}  // namespace
