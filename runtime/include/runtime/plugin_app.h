// The application core every plug-in carries: the host callback and the table of machine
// contexts, one slot per machine number.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/module.h"
#include "runtime/host_access.h"
#include "runtime/host_action.h"

constexpr std::uint32_t kMachineSlots = 1024;

class CPluginAppBase : public CWinApp {
 public:
  BOOL InitInstance() override;
  ActionDllFunction actionDll = nullptr;
};

template <class ContextType>
class CPluginApp : public CPluginAppBase {
 public:
  BOOL InitInstance() override {
    CPluginAppBase::InitInstance();
    MachineContextTable.clear();
    MachineContextTable.resize(kMachineSlots);
    return TRUE;
  }

  int ExitInstance() override {
    for (auto& slot : MachineContextTable) {
      if (!slot) continue;
      slot->DestroyReportWindows();
      slot.reset();
    }
    return CWinApp::ExitInstance();
  }

  ContextType* Find(std::int32_t machine) const {
    auto index = static_cast<std::uint32_t>(machine);
    return index < MachineContextTable.size() ? MachineContextTable[index].get() : nullptr;
  }

  int CreateMachineContext(std::uint32_t machine) {
    if (machine >= kMachineSlots || MachineContextTable.size() <= machine || MachineContextTable[machine]) return 0;
    // Stored before any host request, so that an export the host calls meanwhile finds it.
    MachineContextTable[machine] = std::make_unique<ContextType>(this, static_cast<std::int32_t>(machine));
    ContextType& ctx = *MachineContextTable[machine];
    if (!ctx.ReadsGeneration()) return FetchMachineTitle(ctx);
    ReadMachineGeneration(ctx, ctx.generation);
    return FetchMachineTitle(ctx) && ctx.generation >= 3 ? 1 : 0;
  }

  int DestroyMachineContext(std::uint32_t machine) {
    if (machine >= MachineContextTable.size() || !MachineContextTable[machine]) return 0;
    MachineContextTable[machine].reset();
    return 1;
  }

  // Finds or creates the context and hands it the name; on failure the host is told the action ended.
  template <class Run>
  void RunMachineContext(std::int32_t machine, const char* name, Run run) {
    if (ContextType* ctx = Find(machine)) {
      run(*ctx, name);
      return;
    }
    if (CreateMachineContext(static_cast<std::uint32_t>(machine))) {
      run(*Find(machine), name);
      return;
    }
    DestroyMachineContext(static_cast<std::uint32_t>(machine));
    EndActionWithoutContext(machine, name);
  }

  std::vector<std::unique_ptr<ContextType>> MachineContextTable;

 private:
  void EndActionWithoutContext(std::int32_t machine, const char* name) {
    MachineContext bare(this, machine);
    bare.actionName = name ? name : "";
    NotifyActionFinished(bare);
  }
};
