// Templates of the two pages of the restricted potentiometer set-up.
#include "restricted_resource.h"
#include "setup_variants.h"
#include "template_parts.h"

namespace dralen {
namespace {

using namespace parts;

// Describes two pages for a gearbox whose position is measured directly: one sets a low and a high
// limit per gear, the other the switch levels for upshifting and downshifting. Both are built by
// Join from slider groups and a closing explanation, then copied into the vector at the end. On
// the gear page the two groups sit side by side, 10 + 212 = 222 and 228 + 212 = 440, which matches
// the right edge of the tab strip.
const platform::DialogTemplate kGearPage{
    IDD_RESTRICTED_GEAR_PAGE,
    L"Gears management",
    kPageWidth,
    kPageHeight,
    Join({{{IDC_CLI_GEAR_TABS, WC_TABCONTROL, L"", WS_TABSTOP, 10, 8, 430, 14}},
          SliderGroup({IDC_CLI_LOW_GROUP, IDC_CLI_LOW_TRACK, IDC_CLI_LOW_SPIN, IDC_CLI_LOW_VALUE, IDC_CLI_LOW_LABEL},
                      L"Gear measurement position low limit", L"Minimum position measurement value for this gear", 10,
                      28, 212),
          SliderGroup(
              {IDC_CLI_HIGH_GROUP, IDC_CLI_HIGH_TRACK, IDC_CLI_HIGH_SPIN, IDC_CLI_HIGH_VALUE, IDC_CLI_HIGH_LABEL},
              L"Gear measurement position high limit", L"Maximum position measurement value for this gear", 228, 28,
              212),
          {{IDC_CLI_RECORD_GEARS, WC_BUTTON, L"Record gears", kPush, 10, 84, 70, 14},
           {IDC_CLI_RECORD_LABEL, WC_STATIC,
            L"Measures the input position values for all gears and calculates their mini maxi values", SS_LEFT, 85, 86,
            355, 10}},
          Explanation(IDC_CLI_GEAR_EXPLANATION, 104)}),
    kPage};

// The ids follow the role order group, track, spin, value, label, which differs from their numeric
// order: the upshift group passes 1135, 1133, 1134, 1131, 1132. Deriving them from a base number
// would connect the wrong controls. The groups start 54 units apart, at 8 and 62.
const platform::DialogTemplate kSwitchPage{
    IDD_RESTRICTED_SWITCH_PAGE,
    L"Switch management",
    kPageWidth,
    kPageHeight,
    Join({SliderGroup({IDC_CLI_UP_LEVEL_GROUP, IDC_CLI_UP_LEVEL_TRACK, IDC_CLI_UP_LEVEL_SPIN, IDC_CLI_UP_LEVEL_VALUE,
                       IDC_CLI_UP_LEVEL_LABEL},
                      L"Level for upshifting tuning",
                      L"Limit switch value outside of which the gear state is upshifting", 10, 8, 430),
          SliderGroup({IDC_CLI_DOWN_LEVEL_GROUP, IDC_CLI_DOWN_LEVEL_TRACK, IDC_CLI_DOWN_LEVEL_SPIN,
                       IDC_CLI_DOWN_LEVEL_VALUE, IDC_CLI_DOWN_LEVEL_LABEL},
                      L"Level for downshifting tuning",
                      L"Limit switch value outside of which the gear state is downshifting", 10, 62, 430),
          Explanation(IDC_CLI_SWITCH_EXPLANATION, 118)}),
    kPage};

}  // namespace

// Holds pages alone, so the enclosing dialog's template has to come from another list.
const std::vector<platform::DialogTemplate> kRestrictedDialogs = {kGearPage, kSwitchPage};

}  // namespace dralen
