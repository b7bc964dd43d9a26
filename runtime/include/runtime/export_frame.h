// The frame every export follows: the plug-in's module state for the whole call, machine numbers
// above 1023 (unsigned) ignored, nothing done for a machine without a context.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/module.h"
#include "runtime/plugin_app.h"

#define VEK_EXPORT extern "C" __attribute__((visibility("default")))

// Eight blanks, newly allocated; the host keeps the text.
char* NewBlankText();
// A newly allocated copy of the text; the host keeps it.
char* NewHostText(const char* text);

template <class App, class Handler>
void ContextExport(App& app, std::int32_t machine, Handler handler) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (auto* ctx = app.Find(machine)) handler(*ctx);
}

// Live-text exports: the handler returns the new text; a machine without a context gets blanks.
template <class App, class Handler>
char* TextExport(App& app, std::int32_t machine, Handler handler) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (auto* ctx = app.Find(machine)) return handler(*ctx);
  return NewBlankText();
}

// A begin export ends its action even on a machine whose configuration never ran: there the
// begin runs on a context made for the call, which is not configured, so that it refuses the
// action (17014) and ends it. Machine numbers above 1023 are ignored.
template <class App, class Begin>
void BeginExport(App& app, std::int32_t machine, const char* name, Begin begin) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (auto* ctx = app.Find(machine)) return begin(*ctx, name);
  if (static_cast<std::uint32_t>(machine) >= kMachineSlots) return;
  std::remove_pointer_t<decltype(app.Find(machine))> unconfigured(&app, machine);
  begin(unconfigured, name);
}

template <class App, class Run>
void RunExport(App& app, std::int32_t machine, const char* name, Run run) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  app.RunMachineContext(machine, name, run);
}

#include "runtime/handshake.h"

// The version export: module state switched, then the handshake.
inline void VersionExport(ActionBlock* io, const char* moduleId) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  VersionHandshake(io, moduleId);
}
