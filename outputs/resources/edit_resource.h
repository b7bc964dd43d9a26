// Template and control ids of the edit dialogs: the rev-counter dialog, the map and motor scale
// dialogs, the command settings dialog and the peak-and-hold dialog.
#pragma once

// Templates.
constexpr unsigned IDD_REV_COUNTER = 1011;
constexpr unsigned IDD_MAP_SCALE = 1012;
constexpr unsigned IDD_COMMAND_SETTINGS = 1013;
constexpr unsigned IDD_PEAK_HOLD = 1014;

// Rev-counter dialog (1011).
constexpr int IDC_REV_GROUP = 1068;
constexpr int IDC_REV_PULSES = 1069;
constexpr int IDC_REV_PULSES_LABEL = 1070;
constexpr int IDC_REV_NOTE_GROUP = 1071;
constexpr int IDC_REV_NOTE = 1072;

// Map and motor scale dialogs (1012).
constexpr int IDC_SCALE_GROUP = 1073;
constexpr int IDC_VERTICAL_INPUT = 1022;
constexpr int IDC_VERTICAL_LABEL = 1033;
constexpr int IDC_HORIZONTAL_INPUT = 1023;
constexpr int IDC_HORIZONTAL_LABEL = 1035;

// Command settings dialog (1013): the four family combos and their labels, the parameter, the
// modes and the usage note.
constexpr int IDC_SETTINGS_GROUP = 1074;
constexpr int IDC_ONOFF_FAMILY = 1025;
constexpr int IDC_ONOFF_LABEL = 1036;
constexpr int IDC_PWM_FAMILY = 1024;
constexpr int IDC_PWM_LABEL = 1034;
constexpr int IDC_ANGULAR_FAMILY = 1075;
constexpr int IDC_ANGULAR_LABEL = 1076;
constexpr int IDC_SYNCHRONOUS_FAMILY = 1077;
constexpr int IDC_SYNCHRONOUS_LABEL = 1078;
constexpr int IDC_PARAMETER = 1028;
constexpr int IDC_PARAMETER_LABEL = 1037;
constexpr int IDC_INVERSION = 1082;
constexpr int IDC_PEAK_HOLD_MODE = 1081;
constexpr int IDC_PUSH_PULL_MODE = 1086;
constexpr int IDC_PEAK_HOLD_TUNING = 1083;
constexpr int IDC_PEAK_HOLD_LABEL = 1084;
constexpr int IDC_NOTE_GROUP = 1079;
constexpr int IDC_NOTE = 1080;

// Peak-and-hold dialog (1014).
constexpr int IDC_PEAK_TYPE_GROUP = 1101;
constexpr int IDC_PEAK_WHOLE_DURATION = 1102;  // current regulated for the whole peak, then hold
constexpr int IDC_PEAK_UNTIL_CURRENT = 1103;   // hold as soon as the peak current is reached
constexpr int IDC_DURATION_GROUP = 1085;
constexpr int IDC_DURATION_SPIN_100 = 1090;
constexpr int IDC_DURATION_SPIN_10 = 1094;
constexpr int IDC_DURATION_SPIN_1 = 1099;
constexpr int IDC_DURATION_VALUE = 1087;
constexpr int IDC_DURATION_LABEL = 1088;
constexpr int IDC_PEAK_CURRENT_GROUP = 1091;
constexpr int IDC_PEAK_CURRENT_SPIN = 1095;
constexpr int IDC_PEAK_CURRENT_VALUE = 1092;
constexpr int IDC_PEAK_CURRENT_LABEL = 1093;
constexpr int IDC_HOLD_CURRENT_GROUP = 1096;
constexpr int IDC_HOLD_CURRENT_SPIN = 1100;
constexpr int IDC_HOLD_CURRENT_VALUE = 1097;
constexpr int IDC_HOLD_CURRENT_LABEL = 1098;
