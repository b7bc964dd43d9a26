// Template and control ids of the inputs configuration dialog and of the map scale dialogs.
#pragma once

// Templates.
constexpr unsigned IDD_MAP_SCALE = 1012;
constexpr unsigned IDD_INPUTS_CONFIGURATION = 1013;

// Map scale dialogs (1012).
constexpr int IDC_SCALE_GROUP = 1082;
constexpr int IDC_VERTICAL_INPUT = 1083;
constexpr int IDC_VERTICAL_LABEL = 1084;
constexpr int IDC_HORIZONTAL_LABEL = 1085;
constexpr int IDC_HORIZONTAL_INPUT = 1087;

// Inputs configuration dialog (1013): the two lists and the cell editor.
constexpr int IDC_MEASUREMENT_GROUP = 1086;
constexpr int IDC_SPEED_GROUP = 1088;
constexpr int IDC_MEASUREMENT_LIST = 1089;
constexpr int IDC_SPEED_LIST = 1090;
constexpr int IDC_CELL_EDITOR = 1091;

// The error strategy panel: its title between two lines.
constexpr int IDC_STRATEGY_LINE_RIGHT = 1094;
constexpr int IDC_STRATEGY_LINE_LEFT = 1114;
constexpr int IDC_STRATEGY_TITLE = 1115;
// The replacement value on error.
constexpr int IDC_REPLACEMENT_GROUP = 1116;
constexpr int IDC_REPLACEMENT = 1097;
constexpr int IDC_REPLACEMENT_NOTE = 1098;
constexpr int IDC_FIXED_LINE_LEFT = 1122;
constexpr int IDC_FIXED_LINE_RIGHT = 1095;
constexpr int IDC_FIXED_TITLE = 1123;
constexpr int IDC_FIXED_VALUE = 1120;
constexpr int IDC_FIXED_NOTE = 1121;
constexpr int IDC_FIXED_SPIN = 1119;
constexpr int IDC_FIXED_TRACK = 1118;
// The error activation and its two limits.
constexpr int IDC_ACTIVATION_GROUP = 1117;
constexpr int IDC_ACTIVATION = 1099;
constexpr int IDC_ACTIVATION_NOTE = 1100;
constexpr int IDC_BLACKOUT_LINE_LEFT = 1103;
constexpr int IDC_BLACKOUT_LINE_RIGHT = 1093;
constexpr int IDC_BLACKOUT_TITLE = 1111;
constexpr int IDC_BLACKOUT_VALUE = 1104;
constexpr int IDC_BLACKOUT_NOTE = 1105;
constexpr int IDC_BLACKOUT_SPIN = 1102;
constexpr int IDC_BLACKOUT_TRACK = 1101;
constexpr int IDC_SHORT_LINE_LEFT = 1112;
constexpr int IDC_SHORT_LINE_RIGHT = 1106;
constexpr int IDC_SHORT_TITLE = 1113;
constexpr int IDC_SHORT_VALUE = 1109;
constexpr int IDC_SHORT_NOTE = 1110;
constexpr int IDC_SHORT_SPIN = 1108;
constexpr int IDC_SHORT_TRACK = 1107;
