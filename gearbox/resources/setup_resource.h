// Template and control ids of the gearbox set-up dialog, its pages, the gear recorder and the
// map scale-input dialog.
#pragma once

// Templates.
constexpr unsigned IDD_GEAR_PAGE = 1008;
// There is no 1009 in this list, so the template ids are not a gapless range to loop over.
constexpr unsigned IDD_MAP_SCALE = 1010;
constexpr unsigned IDD_SHIFT_PAGE = 1011;
constexpr unsigned IDD_SWITCH_PAGE = 1012;
constexpr unsigned IDD_UPSHIFT_PAGE = 1013;
constexpr unsigned IDD_DOWNSHIFT_PAGE = 1014;
constexpr unsigned IDD_GEARBOX_SETUP = 1015;
// The recorder is a separate popup template, not one of the pages sized to fit the set-up dialog.
constexpr unsigned IDD_GEAR_RECORDING = 1016;

// Set-up dialog (1015).
constexpr int IDC_SETUP_GROUP = 1071;
// Control ids run in one series across all the dialogs, not in a block for each. The 1072 between
// these two belongs to the map dialog. Every number from 1050 to 1116 is taken, and so is 1142, so
// search the whole header before adding one.
constexpr int IDC_SHEET_FRAME = 1073;

// Gear page (1008).
constexpr int IDC_GEAR_TABS = 1050;
constexpr int IDC_GEAR_COUNT = 1051;
constexpr int IDC_GEAR_NAME = 1052;
constexpr int IDC_LOW_VALUE = 1053;
constexpr int IDC_HIGH_VALUE = 1054;
constexpr int IDC_LOW_LABEL = 1057;
constexpr int IDC_HIGH_LABEL = 1059;
constexpr int IDC_GEAR_NAME_LABEL = 1061;
constexpr int IDC_GEAR_COUNT_LABEL = 1074;
constexpr int IDC_RECORD_GEARS = 1075;
constexpr int IDC_RECORD_LABEL = 1076;
constexpr int IDC_GEAR_EXPLANATION = 1097;
// The low and high controls have no fixed offset between them: spin 1108 pairs with 1114, trackbar
// 1110 with 1113 and group 1111 with 1112. Name each id instead of computing one from the other.
constexpr int IDC_LOW_SPIN = 1108;
constexpr int IDC_LOW_TRACK = 1110;
constexpr int IDC_LOW_GROUP = 1111;
constexpr int IDC_HIGH_GROUP = 1112;
constexpr int IDC_HIGH_TRACK = 1113;
constexpr int IDC_HIGH_SPIN = 1114;

// Shift page (1011).
constexpr int IDC_UPSHIFT_RPM = 1055;
constexpr int IDC_ACCELERATOR = 1056;
constexpr int IDC_DOWNSHIFT_RPM = 1058;
constexpr int IDC_UPSHIFT_RPM_LABEL = 1060;
constexpr int IDC_DOWNSHIFT_RPM_LABEL = 1062;
constexpr int IDC_ACCELERATOR_LABEL = 1063;
// Shown in milliseconds. A value of 0 changes the gearbox mode, as the note with id 1066 explains
// on the page.
constexpr int IDC_GAP_TIME = 1064;
constexpr int IDC_GAP_TIME_LABEL = 1065;
constexpr int IDC_GAP_TIME_NOTE = 1066;
constexpr int IDC_SHIFT_EXPLANATION = 1098;
constexpr int IDC_UPSHIFT_GROUP = 1115;
constexpr int IDC_DOWNSHIFT_GROUP = 1116;

// Switch page (1012).
constexpr int IDC_SWITCH_TYPE = 1084;
constexpr int IDC_SWITCH_TYPE_LABEL = 1085;
constexpr int IDC_UP_LEVEL_GROUP = 1086;
constexpr int IDC_UP_LEVEL_TRACK = 1087;
constexpr int IDC_UP_LEVEL_SPIN = 1088;
constexpr int IDC_UP_LEVEL_VALUE = 1089;
constexpr int IDC_UP_LEVEL_LABEL = 1090;
// The five downshift ids follow the upshift ones in the same order at an offset of 5, for example
// trackbar 1087 and 1092. The gear page has no such pattern.
constexpr int IDC_DOWN_LEVEL_GROUP = 1091;
constexpr int IDC_DOWN_LEVEL_TRACK = 1092;
constexpr int IDC_DOWN_LEVEL_SPIN = 1093;
constexpr int IDC_DOWN_LEVEL_VALUE = 1094;
constexpr int IDC_DOWN_LEVEL_LABEL = 1095;
constexpr int IDC_SWITCH_EXPLANATION = 1096;

// Upshift intervention page (1013).
constexpr int IDC_UP_CUT_IGNITION = 1077;
constexpr int IDC_UP_MODIFY_IGNITION = 1078;
constexpr int IDC_UPSHIFT_EXPLANATION = 1079;
constexpr int IDC_UP_WHOLE_TIME = 1081;
constexpr int IDC_UP_CUT_INJECTION = 1082;

// Downshift intervention page (1014).
constexpr int IDC_DOWN_THROTTLE_BLIP = 1080;
constexpr int IDC_DOWNSHIFT_EXPLANATION = 1083;
// This id stands apart from the run that ends at 1116, so the ids of this page are not contiguous.
constexpr int IDC_DOWN_CUT_IGNITION = 1142;

// Map scale-input dialog (1010).
constexpr int IDC_MAP_GROUP = 1067;
constexpr int IDC_VERTICAL_INPUT = 1068;
constexpr int IDC_VERTICAL_LABEL = 1069;
constexpr int IDC_HORIZONTAL_INPUT = 1070;
// Not the input's id plus one, as it is for the vertical pair (1068 and 1069), because 1071 is the
// group box of the set-up dialog.
constexpr int IDC_HORIZONTAL_LABEL = 1072;

// Gear recorder (1016).
constexpr int IDC_REC_GROUP = 1099;
constexpr int IDC_REC_GEAR_NAME = 1100;
constexpr int IDC_REC_GEAR_LABEL = 1101;
// This is the button that records a gear and moves on. The recorder's IDOK exists in the template
// but is hidden.
constexpr int IDC_REC_NEXT = 1102;
constexpr int IDC_REC_NEXT_LABEL = 1103;
constexpr int IDC_REC_PROGRESS = 1104;
constexpr int IDC_REC_HELP_GROUP = 1105;
constexpr int IDC_REC_HELP = 1106;
// The template gives this static the text "Waiting to record" to start with, the same wording as
// string 17610.
constexpr int IDC_REC_VALUE = 1107;
constexpr int IDC_REC_VALUE_LABEL = 1109;
