/*
 * Builds one help string and one dialog with two buttons and a numeric edit, and hands them with
 * the shared messages to a static resource entry. The resource lists hold addresses, so the tables
 * must live as long as the entry. They stand above it because objects of one source file are
 * initialized from top to bottom.
 */
#include "dialog_test_resources.h"

#include "common_strings.h"
#include "platform/afx.h"
#include "platform/module_entry.h"

namespace {

const platform::StringTable kTestStrings = {{kPulsesHelp, L"Pulses per turn of the rev counter"}};

const std::vector<platform::DialogTemplate> kTestDialogs = {
    {kNumbersDialog, L"Numbers", 200, 60,
     {{IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 40, 50, 14},
      {IDCANCEL, WC_BUTTON, L"Cancel", WS_TABSTOP, 70, 40, 50, 14},
      {kNumberEdit, WC_EDIT, L"", ES_NUMBER | WS_BORDER | WS_TABSTOP, 10, 10, 50, 12}},
     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU},
};

const platform::ModuleResources kResources{{&common::kStrings, &kTestStrings}, {&kTestDialogs}};
platform::ResourceEntry entry(kResources);

}  // namespace
