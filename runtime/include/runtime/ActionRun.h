// One begun action, kept by the code that runs its dialog: the action's own name (a begin that
// arrives while a dialog is open runs a second action over the first, under another name) and
// whether the host has been told it ended.
//
// The modal dialogs of actions form one chain per kind of dialog, so that the host's cancel
// reaches every dialog still open: the context points at the innermost one (the one whose
// DoModal runs), and each dialog at the dialog of its chain open beneath it (its `outer`) and at
// the action it runs for (its `run`).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/cstring.h"
#include "platform/types.h"
#include "runtime/machine_context.h"

class ActionRun {
 public:
  explicit ActionRun(const CStringA& actionName) : name(actionName) {}

  // EndAction with the action's name, the first time only.
  void End(MachineContext& ctx);
  // Whether the host has been told the action ended: an action that ended on a failure goes no
  // further.
  bool Ended() const { return ended_; }

  const CStringA name;

 private:
  bool ended_ = false;
};

// The machine title, a line break and the string-table message, in an error box: how an action
// tells the user why it cannot run.
void ShowMachineMessage(MachineContext& ctx, std::uint32_t messageId);

// The item an action works on: the host's target of the action when the host knows that item,
// else the part of the action's name after its first "_" (an action named after its item) when
// the host knows that one. False when neither names an item.
bool FindActionTarget(MachineContext& ctx, const CStringA& action, CStringA& target);

// The host failed to transfer the item of the running action: its error text is shown between
// 17012 and 17013 and the action ends. An error code of 0 is no error (nothing is shown, and the
// host's cancel ends the action); a code the host cannot give ends the action. The action that
// ends is the one the context names at the notice: a begin may take it over while a box is shown,
// and the takeover leaves the action it replaces to be ended here.
void ReportTransferError(MachineContext& ctx, const char* item);

// Runs the dialog modally for the action as the innermost of its chain: innermost points at it
// while DoModal runs and, once the dialog is destroyed, at the dialog open beneath it again.
// The dialog's result. A plug-in may run its dialogs for its own kind of ActionRun, which then
// carries what the dialog hands back to its runner.
template <class Dialog, class Run>
INT_PTR RunActionModal(Dialog*& innermost, std::unique_ptr<Dialog> dialog, Run& run) {
  Dialog* const beneath = innermost;
  dialog->run = &run;
  dialog->outer = beneath;
  innermost = dialog.get();
  const INT_PTR result = dialog->DoModal();
  dialog.reset();
  innermost = beneath;
  return result;
}

// The step on the innermost dialog, then on each dialog open beneath it.
template <class Dialog, class Step>
void ForEachOpenDialog(Dialog* innermost, Step step) {
  for (decltype(innermost->outer) open = innermost; open; open = open->outer) step(*open);
}
