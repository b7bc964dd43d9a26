// The test host's watched items: one notice per write for each watching plug-in and export,
// however often a watch is registered, and the guard that stops a host call chain running away.
#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/host_test.h"
#include "host/test_host.h"

namespace {

using host::TestHost;
using host::WatchedItem;
using ::testing::ElementsAre;
using ::testing::SizeIs;

constexpr std::int32_t kMachine = 8;

class WatchTest : public host::HostTest {
 protected:
  WatchTest() {
    for (const char* name : {"MAP_A", "MAP_B"}) host.Set().Add(host::IntItem(name, 0));
  }

  // A plug-in's write of the item, as it crosses ACTIONDLL.
  void Write(const std::string& item, std::int32_t machine = kMachine) {
    ActionBlock block{-1, new char[4]{}};
    host.Handle(machine, WriteData, item.c_str(), &block);
  }

  // Records "PLUGIN EXPORT ITEM", then runs the reaction, if any, inside the notice.
  host::Notify Record(const std::string& plugin, std::function<void()> reaction = {}) {
    return [this, plugin, reaction](const std::string& exportName, std::int32_t, const std::string& item) {
      notices.push_back(plugin + " " + exportName + " " + item);
      if (reaction) reaction();
    };
  }

  bool Watch(const std::string& plugin, const std::string& item, const std::string& noticeExport,
             TestHost::Timing timing, std::function<void()> reaction = {}) {
    return host.Watch(WatchedItem{plugin, kMachine, item, noticeExport}, timing, Record(plugin, reaction));
  }

  std::vector<std::string> notices;
};

TEST_F(WatchTest, AWatchRegisteredAgainBringsOneNoticePerWrite) {
  for (TestHost::Timing timing : {TestHost::Timing::Inside, TestHost::Timing::After}) {
    host.ClearHooks();
    notices.clear();
    EXPECT_TRUE(Watch("Dralen", "MAP_A", "MAPSETGEA", timing));
    EXPECT_FALSE(Watch("Dralen", "MAP_A", "MAPSETGEA", timing));
    EXPECT_FALSE(Watch("Dralen", "MAP_A", "MAPSETGEA", TestHost::Timing::Inside));
    Write("MAP_A");
    host.RunDeferred();
    Write("MAP_A");
    host.RunDeferred();
    EXPECT_THAT(notices, ElementsAre("Dralen MAPSETGEA MAP_A", "Dralen MAPSETGEA MAP_A"));
  }
}

// A watch of an item's titles, help texts or state is told of the writes of that part only.
TEST_F(WatchTest, AWatchOfAPartOfTheItemIsToldOfItsWritesOnly) {
  host.Watch(WatchedItem{"Hoskel", kMachine, "MAP_A", "TITDATBNK", SetDataTitles}, TestHost::Timing::Inside,
             Record("Hoskel"));
  host.Watch(WatchedItem{"Hoskel", kMachine, "MAP_A", "STADATBNK", SetDataState}, TestHost::Timing::Inside,
             Record("Hoskel"));
  Write("MAP_A");
  ActionBlock titles{2, new char[2]{'T', '\0'}};
  host.Handle(kMachine, SetDataTitles, "MAP_A", &titles);
  ActionBlock state{-1, new char[4]{}};
  host.Handle(kMachine, SetDataState, "MAP_A", &state);
  EXPECT_THAT(notices, ElementsAre("Hoskel TITDATBNK MAP_A", "Hoskel STADATBNK MAP_A"));
}

TEST_F(WatchTest, EachWatchingPluginAndExportIsToldOnceOfItsMachinesWrites) {
  Watch("Dralen", "MAP_A", "VALSETGEA", TestHost::Timing::Inside);
  Watch("Dralen", "MAP_A", "MAPSETGEA", TestHost::Timing::After);
  Watch("Plovar", "MAP_A", "MAPSETGEA", TestHost::Timing::After);
  Watch("Plovar", "MAP_A", "MAPSETGEA", TestHost::Timing::After);
  host.AddMachine([] {
    host::DataSet other;
    other.machine.number = 3;
    other.Add(host::IntItem("MAP_A", 0));
    return other;
  }());
  Write("MAP_A", 3);
  Write("MAP_A");
  EXPECT_THAT(notices, ElementsAre("Dralen VALSETGEA MAP_A"));
  host.RunDeferred();
  EXPECT_THAT(notices, ElementsAre("Dralen VALSETGEA MAP_A", "Dralen MAPSETGEA MAP_A", "Plovar MAPSETGEA MAP_A"));
}

TEST_F(WatchTest, ClearedWatchesCanBeRegisteredAnew) {
  Watch("Dralen", "MAP_A", "MAPSETGEA", TestHost::Timing::Inside);
  host.ClearHooks();
  Write("MAP_A");
  EXPECT_TRUE(Watch("Dralen", "MAP_A", "MAPSETGEA", TestHost::Timing::Inside));
  Write("MAP_A");
  EXPECT_THAT(notices, ElementsAre("Dralen MAPSETGEA MAP_A"));
}

// A plug-in that writes the item again inside its notice, as an echo would: a few rounds are
// the host's ordinary business.
TEST_F(WatchTest, ANoticeThatWritesItsItemAFewTimesRuns) {
  int rewrites = 3;
  Watch("Dralen", "MAP_A", "MAPSETGEA", TestHost::Timing::After, [&] {
    if (rewrites-- > 0) Write("MAP_A");
  });
  Write("MAP_A");
  host.RunDeferred();
  EXPECT_THAT(notices, SizeIs(4));
  EXPECT_FALSE(host.Stopped());
}

// Without end, inside the write or after the export, directly or through another item: the
// notice past the depth is not delivered and the host stops, naming it.
TEST_F(WatchTest, ANoticeReenteredFromItsOwnWriteBeyondTheDepthStopsTheHost) {
  struct Case {
    TestHost::Timing timing;
    const char* rewritten;  // by the notice of MAP_A
  };
  for (const Case& c : {Case{TestHost::Timing::Inside, "MAP_A"}, Case{TestHost::Timing::After, "MAP_A"},
                        Case{TestHost::Timing::After, "MAP_B"}}) {
    TestHost fresh;
    for (const char* name : {"MAP_A", "MAP_B"}) fresh.Set().Add(host::IntItem(name, 0));
    std::vector<std::string> seen;
    auto writeAgain = [&](const char* item) {
      return [&fresh, &seen, item](const std::string& e, std::int32_t, const std::string& name) {
        seen.push_back(e + " " + name);
        ActionBlock block{-1, new char[4]{}};
        fresh.Handle(kMachine, WriteData, item, &block);
      };
    };
    fresh.Watch({"Dralen", kMachine, "MAP_A", "MAPSETGEA"}, c.timing, writeAgain(c.rewritten));
    fresh.Watch({"Dralen", kMachine, "MAP_B", "VALSETGEA"}, c.timing, writeAgain("MAP_A"));
    ActionBlock block{-1, new char[4]{}};
    fresh.Handle(kMachine, WriteData, "MAP_A", &block);
    fresh.RunDeferred();
    EXPECT_EQ(fresh.Stopped(), "the host stops: the notice MAPSETGEA \"MAP_A\" on machine 8 was re-entered from its "
                               "own write more than 8 deep");
    EXPECT_THAT(seen, SizeIs(8));
    EXPECT_THROW(fresh.ThrowIfStopped(), std::runtime_error);
  }
}

// A chain of host reactions that never ends: past the bound the host logs and reacts no more.
TEST_F(WatchTest, AChainPastTheRequestBoundStopsTheHost) {
  host.SetLimits({8, 50});
  host.On(SendData, "MAP_A", [this](const host::Request&) {
    TestHost::Calling calling(host, "FEMSETGEA", "MAP_A");
    ActionBlock block{-1, new char[4]{}};
    host.Handle(kMachine, SendData, "MAP_A", &block);
  }, TestHost::Timing::After);
  ActionBlock block{-1, new char[4]{}};
  host.Handle(kMachine, SendData, "MAP_A", &block);
  host.RunDeferred();
  EXPECT_EQ(host.Stopped(),
            "the host stops: more than 50 requests; the last was SendData \"MAP_A\" during FEMSETGEA \"MAP_A\"");
  EXPECT_THAT(host.Log(), SizeIs(50));
}

}  // namespace
