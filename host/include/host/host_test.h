// The fixture of tests that drive plug-ins: a test host answering ACTIONDLL, a desktop playing the
// user, and the block ledger checked at the end of every test.
#pragma once

#include <gtest/gtest.h>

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

  TestHost host;
  Desktop desktop;
};

}  // namespace host
