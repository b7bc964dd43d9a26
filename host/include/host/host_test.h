// The fixture of tests that drive plug-ins: a test host answering ACTIONDLL, a desktop playing the
// user, and the block ledger checked at the end of every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/block_ledger.h"
#include "host/dataset.h"
#include "host/desktop.h"
#include "host/test_host.h"

namespace host {

class HostTest : public ::testing::Test {
 protected:
  HostTest() { BlockLedger::Instance().Reset(); }
  void TearDown() override {
    for (const auto& problem : BlockLedger::Instance().Problems()) ADD_FAILURE() << problem;
    for (const auto& leak : BlockLedger::Instance().Outstanding()) ADD_FAILURE() << leak;
  }

  // The texts of the message boxes shown, in order.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : desktop.Boxes()) texts.push_back(box.text);
    return texts;
  }

  TestHost host;
  Desktop desktop;
};

}  // namespace host
