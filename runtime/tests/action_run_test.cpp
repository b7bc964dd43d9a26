// The action runner: a begun action ends once under its own name, and the modal dialogs of
// actions form a chain through which the host's cancel reaches every dialog still open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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

// The item an action names: the host's target, else the part of the name after its first "_".
struct TargetCase {
  const char* what;
  const char* action;
  const char* hostTarget;  // nullptr: the host names none
  bool found;
  const char* target;
};

class ActionTargetTest : public ActionRunTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ActionTargetTest, IsTheHostsTargetElseTheNameAfterTheFirstUnderscore) {
  host.Set().Add(host::IntItem("MAP_A", 0));
  host.Set().Add(host::IntItem("MAP_B", 0));
  if (GetParam().hostTarget) host.Set().actionTargets[GetParam().action] = GetParam().hostTarget;
  CStringA target;
  EXPECT_EQ(FindActionTarget(ctx, GetParam().action, target), GetParam().found);
  if (GetParam().found) {
    EXPECT_EQ(target, GetParam().target);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionTargetTest,
    ::testing::Values(TargetCase{"the host's target", "INV_MAP_B", "MAP_A", true, "MAP_A"},
                      TargetCase{"a host target it does not know", "INV_MAP_B", "NO_SUCH", true, "MAP_B"},
                      TargetCase{"no host target", "INV_MAP_A", nullptr, true, "MAP_A"},
                      TargetCase{"no \"_\" in the name", "INVMAP", nullptr, false, ""},
                      TargetCase{"an unknown item after the \"_\"", "INV_NO_SUCH", nullptr, false, ""}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// The host's transfer error export, as the running action sees it.
struct TransferErrorCase {
  const char* what;
  std::function<void(host::TestHost&)> setup;
  std::vector<std::string> boxes;
  std::vector<std::string> ended;
};

class TransferErrorTest : public ActionRunTest, public ::testing::WithParamInterface<TransferErrorCase> {};

TEST_P(TransferErrorTest, ShowsTheHostsTextAndEndsTheRunningAction) {
  host.Set().machine.name = "ECU";
  host.Set().Add(host::IntItem("TABLE", 0));
  GetParam().setup(host);
  ctx.actionName = "SETCMD_1";
  ReportTransferError(ctx, "TABLE");
  std::vector<std::string> boxes;
  for (const auto& box : desktop.Boxes()) boxes.push_back(box.text);
  EXPECT_EQ(boxes, GetParam().boxes);
  EXPECT_EQ(Ended(), GetParam().ended);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransferErrorTest,
    ::testing::Values(
        TransferErrorCase{"a code and a text",
                          [](host::TestHost& h) {
                            h.Set().Find("TABLE")->transferError = 4;
                            h.Set().Find("TABLE")->transferErrorText = "Machine timeout";
                          },
                          {"ECU\nFinal transmission error\nMachine timeout\nAction aborted"},
                          {"SETCMD_1"}},
        TransferErrorCase{"a code whose text the host cannot give",
                          [](host::TestHost& h) {
                            h.Set().Find("TABLE")->transferError = 4;
                            h.Fail(GetTransferErrorText, 1);
                          },
                          {"ECU\nAction canceled\nDll data error", "ECU\nFinal transmission error\nAction aborted"},
                          {"SETCMD_1"}},
        TransferErrorCase{"code 0 is no error", [](host::TestHost&) {}, {}, {}},
        TransferErrorCase{"a code the host cannot give", [](host::TestHost& h) { h.Fail(GetTransferError, 2); },
                          {"ECU\nAction canceled\nDll target error"},
                          {"SETCMD_1"}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

}  // namespace
