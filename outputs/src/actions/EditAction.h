// One begun edit action as the runner of its dialog keeps it: its name and its end (ActionRun),
// the configuration it began on, and what the dialog's OK wrote.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/ActionRun.h"

class EditAction : public ActionRun {
 public:
  EditAction(const CStringA& actionName, std::uint32_t serial) : ActionRun(actionName), configuration(serial) {}

  // The context's configuration serial when the action began: a close or a new run changes it,
  // and the action then writes and sends nothing.
  const std::uint32_t configuration;
  // OK has written the edited records: the commands of clear flags wait for their transfer.
  bool written = false;
  std::vector<bool> transferMask;  // per command: it needs no transfer
};
