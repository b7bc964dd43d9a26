// The windows each plug-in can keep open between the host's calls (report windows, modeless
// dialogs) and how a host gets it to open them: what the exit and unload tests leave open.
// A plug-in that gains such a window adds its opener here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/plugin.h"
#include "host/test_host.h"

namespace host::test {

struct PluginWindows {
  std::string stem;
  std::size_t windows;  // the top-level windows `open` leaves open
  std::function<void(TestHost& host, Plugin& plugin)> open;
};

// The five plug-ins.
const std::vector<PluginWindows>& EveryPlugin();

}  // namespace host::test
