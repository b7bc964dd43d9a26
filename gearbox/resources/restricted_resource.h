// Template and control ids of the two pages of the restricted potentiometer gearbox set-up
// (the dialog itself uses the template of the full-rights one).
#pragma once

// Templates.
constexpr unsigned IDD_RESTRICTED_GEAR_PAGE = 1017;
constexpr unsigned IDD_RESTRICTED_SWITCH_PAGE = 1018;

// Gear page (1017).
constexpr int IDC_CLI_GEAR_TABS = 1117;
constexpr int IDC_CLI_LOW_GROUP = 1118;
constexpr int IDC_CLI_LOW_VALUE = 1119;
constexpr int IDC_CLI_LOW_TRACK = 1120;
constexpr int IDC_CLI_LOW_SPIN = 1121;
constexpr int IDC_CLI_LOW_LABEL = 1122;
constexpr int IDC_CLI_HIGH_GROUP = 1123;
constexpr int IDC_CLI_HIGH_VALUE = 1124;
constexpr int IDC_CLI_HIGH_LABEL = 1125;
constexpr int IDC_CLI_HIGH_SPIN = 1126;
constexpr int IDC_CLI_HIGH_TRACK = 1127;
constexpr int IDC_CLI_RECORD_GEARS = 1128;
constexpr int IDC_CLI_RECORD_LABEL = 1129;
constexpr int IDC_CLI_GEAR_EXPLANATION = 1130;

// Switch page (1018).
constexpr int IDC_CLI_UP_LEVEL_VALUE = 1131;
constexpr int IDC_CLI_UP_LEVEL_LABEL = 1132;
constexpr int IDC_CLI_UP_LEVEL_TRACK = 1133;
constexpr int IDC_CLI_UP_LEVEL_SPIN = 1134;
constexpr int IDC_CLI_UP_LEVEL_GROUP = 1135;
constexpr int IDC_CLI_DOWN_LEVEL_GROUP = 1136;
constexpr int IDC_CLI_DOWN_LEVEL_VALUE = 1137;
constexpr int IDC_CLI_DOWN_LEVEL_LABEL = 1138;
constexpr int IDC_CLI_DOWN_LEVEL_TRACK = 1139;
constexpr int IDC_CLI_DOWN_LEVEL_SPIN = 1140;
constexpr int IDC_CLI_SWITCH_EXPLANATION = 1141;
