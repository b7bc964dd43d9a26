// Which of the inputs configuration dialog's two lists shows a measurement: the speed list the
// measurements that may use a speed channel and receive status texts A, the measurement list
// every other one; each in index order.
#pragma once

#include <vector>

#include "config/Measurement.h"

struct InputRows {
  std::vector<int> measurementRows;  // row -> measurement index
  std::vector<int> speedRows;
};

InputRows SplitInputs(const std::vector<Measurement>& measurements);
