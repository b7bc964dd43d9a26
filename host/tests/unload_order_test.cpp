// The five plug-ins loaded into one host, each with the windows it can hold open, then unloaded
// in every order: each one unloads whole and takes its windows with it, and the others go on
// answering and keep theirs.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "host/host_test.h"
#include "platform/ui.h"
#include "plugin_windows.h"

namespace {

using host::test::EveryPlugin;
using host::test::PluginWindows;

// The handles are plain values that own nothing: destroying an entry destroys its plug-in, and a
// copy of the handles can still be used afterwards to ask whether those windows exist.
struct Loaded {
  std::unique_ptr<host::Plugin> plugin;
  std::vector<HWND> windows;  // the top-level windows its opener left open
};

std::vector<HWND> TopLevelHandles() {
  std::vector<HWND> handles;
  for (const platform::Ui& window : platform::Ui::TopLevelWindows()) handles.push_back(window.Handle());
  return handles;
}

class UnloadOrderTest : public host::HostTest {
 protected:
  std::map<std::string, Loaded> LoadEveryPlugin() {
    std::map<std::string, Loaded> loaded;
    for (const PluginWindows& entry : EveryPlugin()) {
      Loaded& slot = loaded[entry.stem];
      slot.plugin = std::make_unique<host::Plugin>(host::PluginPath(entry.stem));
      slot.plugin->Handshake(8);
      // Taken after the handshake and just before the opener, so the windows of plug-ins loaded
      // earlier in this loop count as old and only what this opener adds goes into the slot.
      std::vector<HWND> before = TopLevelHandles();
      entry.open(host, *slot.plugin);
      for (HWND window : TopLevelHandles())
        if (std::find(before.begin(), before.end(), window) == before.end()) slot.windows.push_back(window);
      EXPECT_EQ(slot.windows.size(), entry.windows) << entry.stem;
    }
    return loaded;
  }

  void ExpectStillWorking(const std::map<std::string, Loaded>& loaded) {
    for (const auto& [stem, rest] : loaded) {
      EXPECT_NE(rest.plugin->Handshake(8).first, 0) << stem << " no longer answers";
      for (HWND window : rest.windows) EXPECT_TRUE(platform::Ui(window).Exists()) << stem << " lost a window";
    }
  }
};

TEST_F(UnloadOrderTest, EveryOrderUnloadsEachPluginWithItsWindows) {
  std::vector<std::string> order;
  for (const PluginWindows& entry : EveryPlugin()) order.push_back(entry.stem);
  // next_permutation steps upwards and returns false after the last order, so it covers every
  // order only when it starts from the sorted one; five names give 120 passes.
  std::sort(order.begin(), order.end());
  do {
    std::string trace;
    for (const auto& stem : order) trace += stem + " ";
    SCOPED_TRACE("unloaded in the order " + trace);
    // Each pass loads everything anew, because the pass before it erased every entry.
    std::map<std::string, Loaded> loaded = LoadEveryPlugin();
    for (const auto& stem : order) {
      // Copied first, because erase destroys the entry's vector along with the plug-in.
      std::vector<HWND> windows = loaded[stem].windows;
      loaded.erase(stem);
      for (HWND window : windows) EXPECT_FALSE(platform::Ui(window).Exists()) << stem << " left a window open";
      // RTLD_NOLOAD loads nothing: it gives a handle only if the library is still in the process,
      // so null shows that it was really unloaded.
      EXPECT_EQ(dlopen(host::PluginPath(stem).c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << stem << " stays loaded";
      ExpectStillWorking(loaded);
    }
    EXPECT_TRUE(platform::Ui::TopLevelWindows().empty());
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
