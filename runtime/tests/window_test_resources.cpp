// The dialogs the window tests create: the plug-ins' common templates, a labels dialog, a report
// template of other ids and a dialog with a list; and the common messages, which failed host
// requests show.
#include "common_dialogs.h"
#include "common_strings.h"
#include "platform/commctrl.h"
#include "platform/module_entry.h"
#include "window_test_resources.h"

namespace {

const std::vector<platform::DialogTemplate> kTestDialogs = {
    {kLabelsDialog, L"Labels", 200, 60,
     {{kValueLabel, WC_STATIC, L"1200", SS_LEFT, 10, 10, 50, 12}, {kPlainLabel, WC_STATIC, L"rpm", SS_LEFT, 70, 10, 50, 12}},
     WS_POPUP | WS_VISIBLE},
    common::ReportDialog(kItemReportDialog, L"Error configuration report", L"Close", L"Errors", kItemReportGroup,
                         kItemReportList),
    {kListDialog, L"List", 200, 100, {{kListOfDialog, WC_LISTVIEW, L"", LVS_REPORT, 10, 10, 180, 80}},
     WS_POPUP | WS_VISIBLE},
};

const platform::ModuleResources kResources{{&common::kStrings}, {&common::kDialogs, &kTestDialogs}};
platform::ResourceEntry entry(kResources);

}  // namespace
