// A program that does not export ACTIONDLL: the plug-ins load, and every request fails as an
// internal error without crashing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/block_ledger.h"
#include "host/desktop.h"
#include "host/plugin.h"

namespace {

using Answer = std::pair<std::int32_t, std::int32_t>;

TEST(WithoutHostCallback, EveryPlugInLoadsAndRefusesTheHandshake) {
  for (const char* stem : {"Dralen", "Plovar", "Kestun", "Hoskel", "Wibrox"}) {
    host::Plugin plugin(host::PluginPath(stem));
    EXPECT_EQ(plugin.Handshake(8), Answer(0, 0)) << stem;
  }
}

TEST(WithoutHostCallback, ARunReportsInternalErrorsAndKeepsNoContext) {
  host::Desktop desktop;
  host::Plugin plugin(host::PluginPath("Vektest"));
  plugin.Call("RUNSETTST", 8, "CONFIG");
  ASSERT_EQ(desktop.Boxes().size(), 2u);
  for (const auto& box : desktop.Boxes()) EXPECT_EQ(box.text, "Machine\nAction canceled\nPandrix internal error");
  EXPECT_EQ(plugin.CallText("TXTSETTST", 8), "        ");
  EXPECT_TRUE(host::BlockLedger::Instance().Problems().empty());
}

}  // namespace
