// Template and control ids of the speed-ratio gearbox set-up dialog and its two pages.
#pragma once

// Templates.
constexpr unsigned IDD_RATIO_SETUP = 1019;
constexpr unsigned IDD_RATIO_GEAR_PAGE = 1020;
constexpr unsigned IDD_RATIO_SPEED_PAGE = 1021;

// Set-up dialog (1019).
constexpr int IDC_GST_GROUP = 1143;
constexpr int IDC_GST_SHEET_FRAME = 1157;

// Gear page (1020).
constexpr int IDC_GST_GEAR_COUNT = 1144;
constexpr int IDC_GST_GEAR_COUNT_LABEL = 1145;
constexpr int IDC_GST_GEAR_TABS = 1146;
constexpr int IDC_GST_GEAR_NAME = 1147;
constexpr int IDC_GST_GEAR_NAME_LABEL = 1148;
constexpr int IDC_GST_RATIO_GROUP = 1149;
constexpr int IDC_GST_RATIO_VALUE = 1150;
constexpr int IDC_GST_RATIO_LABEL = 1151;
constexpr int IDC_GST_RATIO_SPIN = 1152;
constexpr int IDC_GST_RATIO_TRACK = 1153;
constexpr int IDC_GST_RECORD_LABEL = 1154;
constexpr int IDC_GST_RECORD_GEARS = 1155;
constexpr int IDC_GST_GEAR_EXPLANATION = 1156;
constexpr int IDC_GST_NEW_POSITION_TIME = 1164;
constexpr int IDC_GST_NEW_POSITION_TIME_LABEL = 1165;
constexpr int IDC_GST_LEAVE_GEAR_TIME = 1166;
constexpr int IDC_GST_LEAVE_GEAR_TIME_LABEL = 1167;
constexpr int IDC_GST_TOLERANCE_VALUE = 1168;
constexpr int IDC_GST_TOLERANCE_LABEL = 1169;
// The tolerance's four up-down controls step by 4096, 256, 16 and 1.
constexpr int IDC_GST_TOLERANCE_SPIN_4096 = 1170;
constexpr int IDC_GST_TOLERANCE_SPIN_256 = 1171;
constexpr int IDC_GST_TOLERANCE_SPIN_16 = 1172;
constexpr int IDC_GST_TOLERANCE_SPIN_1 = 1173;

// Speed source page (1021): one radio button per source, in the order of the bits 0x04..0x40.
constexpr int IDC_GST_VEHICLE_SPEED = 1158;
constexpr int IDC_GST_LEFT_FRONT_SPEED = 1159;
constexpr int IDC_GST_RIGHT_FRONT_SPEED = 1160;
constexpr int IDC_GST_LEFT_REAR_SPEED = 1161;
constexpr int IDC_GST_RIGHT_REAR_SPEED = 1162;
constexpr int IDC_GST_SPEED_EXPLANATION = 1163;
