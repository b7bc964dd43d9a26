// The test dialog the direct tests' program carries: one label.
#pragma once

constexpr unsigned kLabelDialog = 9001;
constexpr int kLabel = 100;
