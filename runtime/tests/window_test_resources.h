#pragma once

// A shown dialog with two static labels.
constexpr unsigned kLabelsDialog = 9001;
constexpr int kValueLabel = 100;
constexpr int kPlainLabel = 101;
