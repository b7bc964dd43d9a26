/*
 * Fills the English template list with a single report dialog, made by the shared helper from its
 * number and texts.
 */
#include "outputs_dialogs.h"

#include "common_dialogs.h"

namespace kestun {

const std::vector<platform::DialogTemplate> kDialogs = {
    common::ReportDialog(1010, L"Error configuration report", L"Close",
                         L"Incompatible configurations have been found, please, tune again to cancel these errors"),
};

}  // namespace kestun
