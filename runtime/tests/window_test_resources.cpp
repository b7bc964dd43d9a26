// The dialogs the window tests create: the plug-ins' common templates and a labels dialog.
#include "common_dialogs.h"
#include "platform/commctrl.h"
#include "platform/module_entry.h"
#include "window_test_resources.h"

namespace {

const std::vector<platform::DialogTemplate> kTestDialogs = {
    {kLabelsDialog, L"Labels", 200, 60,
     {{kValueLabel, WC_STATIC, L"1200", SS_LEFT, 10, 10, 50, 12}, {kPlainLabel, WC_STATIC, L"rpm", SS_LEFT, 70, 10, 50, 12}},
     WS_POPUP | WS_VISIBLE},
};

const platform::ModuleResources kResources{{}, {&common::kDialogs, &kTestDialogs}};
platform::ResourceEntry entry(kResources);

}  // namespace
