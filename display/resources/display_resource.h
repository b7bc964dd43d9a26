// Template and control ids of the machine configuration display and the tuning configuration list.
#pragma once

constexpr unsigned IDD_CONFIGURATION_DISPLAY = 1010;
constexpr unsigned IDD_TUNING_LIST = 1011;

// Machine configuration display (1010).
constexpr int IDC_CONFIGURATION_GROUP = 1073;
constexpr int IDC_CONFIGURATION_LIST = 1074;

// Tuning configuration list (1011).
constexpr int IDC_TUNING_GROUP = 1075;
constexpr int IDC_TUNING_LIST = 1076;
