#pragma once

// A shown dialog with two static labels.
constexpr unsigned kLabelsDialog = 9001;
constexpr int kValueLabel = 100;
constexpr int kPlainLabel = 101;

// A report template whose group box and list have other ids than the common report's.
constexpr unsigned kItemReportDialog = 9002;
constexpr int kItemReportGroup = 1080;
constexpr int kItemReportList = 1081;

// A shown dialog with one list view.
constexpr unsigned kListDialog = 9003;
constexpr int kListOfDialog = 1076;
