// The Wibrox plug-in's state for one machine: the two read-only actions it runs (the machine
// configuration display and the tuning configuration list), the window each has open and the
// sensor and command configuration tables read when the display began.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/cstring.h"
#include "runtime/machine_context.h"

class CVekCalEtaDialog;
class CVekCalLstDialog;

// Bits of actionFlags.
namespace action {
constexpr std::int32_t kDisplay = 0x1;
constexpr std::int32_t kList = 0x2;
}  // namespace action

class CVekEtaContext : public MachineContext {
 public:
  using MachineContext::MachineContext;

  // The begins of the two actions (DEBSETETA, DEBSETLST) on an existing context.
  void OpenConfigurationDisplay(const char* action);
  void OpenTuningList(const char* action);
  // The host's cancels (RSTSETETA, RSTSETLST).
  void CancelConfigurationDisplay(const char* action);
  void CancelTuningList(const char* action);

  // The action of that flag runs under the name: its bit alone is set (a start clears the other
  // action's).
  void MarkRunning(std::int32_t ownFlag, const CStringA& name);

  // The machine title and the three list masks, read at each action's start.
  void ReadHostLists();
  // The first configuration table whose list mask shares a bit with the mask; "" when none.
  CStringA FindConfigTable(std::int32_t mask);

  // listSel (in the base) and the list masks of the sensor and command configuration tables.
  std::int32_t listSen = 0, listCmd = 0;
  std::int32_t actionFlags = 0;
  // The windows whose modal loop runs innermost.
  CVekCalEtaDialog* displayDialog = nullptr;
  CVekCalLstDialog* listDialog = nullptr;
  // The tables read at the last display start; empty when none was found or read.
  std::vector<std::uint16_t> sensorTable;
  std::vector<std::uint16_t> commandTable;

 private:
  // The busy rule: true when the action may start (again) with that flag.
  bool MayStart(std::int32_t ownFlag, const char* action);
  void ReadConfigTable(std::int32_t mask, std::vector<std::uint16_t>& table);
  void RunConfigurationDisplay();
  void RunTuningList();
};
