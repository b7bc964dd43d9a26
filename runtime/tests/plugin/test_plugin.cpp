// A plug-in built from the runtime alone, for the runtime's tests. Built in variants (see
// CMakeLists): the generation rule or the title-only rule, with or without version information.
#include <cstdlib>

#include "CVekTstContext.h"
#include "common_dialogs.h"
#include "common_strings.h"
#include "platform/dialog.h"
#include "platform/module_entry.h"
#include "platform/msgbox.h"
#include "runtime/export_frame.h"
#include "runtime/host_access.h"
#include "runtime/plugin_app.h"
#include "runtime/plugin_version.h"
#include "runtime/strings.h"
#include "test_strings.h"

bool CVekTstContext::ReadsGeneration() const { return VEK_TEST_READS_GENERATION != 0; }

void CVekTstContext::RunConfiguration(const char* name) {
  std::int32_t ignored = 0;
  ReadDataInt(*this, name, ignored);
}

void CVekTstContext::DestroyReportWindows() { WriteItemState(*this, "EXIT", machine); }

class CVekTstApp : public CPluginApp<CVekTstContext> {};

CVekTstApp theApp;

namespace {
#if VEK_TEST_VERSION_KIND == 1
const platform::VersionResource kVersion = PluginVersion(2, 7, kEnglishUs);
#elif VEK_TEST_VERSION_KIND == 2
const platform::VersionResource kVersion{MAKELONG(7, 2), 0, MAKELONG(0, 1), 0, {}};
#endif
#if VEK_TEST_VERSION_KIND == 0
constexpr const platform::VersionResource* kVersionResource = nullptr;
#else
const platform::VersionResource* kVersionResource = &kVersion;
#endif
const platform::ModuleResources kResources{{&common::kStrings, &vektest::kStrings}, {&common::kDialogs},
                                           kVersionResource};
platform::ApplicationEntry entry(theApp, kResources);

std::uint32_t Number(const char* text) { return static_cast<std::uint32_t>(std::strtol(text, nullptr, 0)); }

// A modeless window that nothing in the plug-in keeps: it deletes itself once its window is
// destroyed, which only the platform does, when the plug-in unloads.
class CVekTstFloating : public CDialog {
 public:
  CVekTstFloating() : CDialog(1009) {}
  void PostNcDestroy() override { delete this; }
};

}  // namespace

// Each variant answers under its own file name, as the host expects.
VEK_EXPORT void VEK_TEST_VERSION_EXPORT(ActionBlock* io) { VersionExport(io, "VEKTEST"); }

VEK_EXPORT void RUNSETTST(std::int32_t machine, const char* name) {
  RunExport(theApp, machine, name, [](CVekTstContext& ctx, const char* n) { ctx.RunConfiguration(n); });
}

VEK_EXPORT char* TXTSETTST(std::int32_t machine, std::int32_t, std::int32_t, std::int32_t) {
  return TextExport(theApp, machine, [](CVekTstContext&) { return NewHostText("context "); });
}

// Reports the result code given as text.
VEK_EXPORT void ERRSETTST(std::int32_t machine, const char* result) {
  ContextExport(theApp, machine, [&](CVekTstContext& ctx) { ReportActionError(ctx, static_cast<std::int32_t>(Number(result))); });
}

// Shows string "id" (or "id format-id") in a box and writes its 8-bit form to the item TEXT_A.
VEK_EXPORT void STRSETTST(std::int32_t machine, const char* ids) {
  ContextExport(theApp, machine, [&](CVekTstContext& ctx) {
    char* rest = nullptr;
    auto id = static_cast<std::uint32_t>(std::strtol(ids, &rest, 0));
    std::uint32_t format = Number(rest);
    AfxMessageBox(LoadResString(id, format));
    WriteDataText(ctx, "TEXT_A", LoadResStringA(id));
  });
}

// Opens a modeless window with that caption and leaves it open.
VEK_EXPORT void OPNSETTST(std::int32_t machine, const char* caption) {
  ContextExport(theApp, machine, [caption](CVekTstContext&) {
    auto* window = new CVekTstFloating;
    window->Create(1009);
    window->SetWindowText(CString(caption));
    window->ShowWindow(SW_SHOWNORMAL);
  });
}
