/*
 * Supplies the English texts for the inputs' report window.
 */
#include "report_dialogs.h"

#include "common_dialogs.h"

namespace plovar {

// A changed number must change in the French template too.
const std::vector<platform::DialogTemplate> kReportDialogs = {
    common::ReportDialog(1011, L"Error configuration report", L"Close",
                         L"Incompatible configurations have been found, please, tune again to cancel these errors", 1080,
                         1081),
};

}  // namespace plovar
