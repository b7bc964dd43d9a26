// The fixture of tests that play a plug-in's actions: the user's steps in the modal dialogs, the
// host's calls while a dialog waits, and the actions the plug-in ended.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/host_test.h"
#include "platform/ui.h"

namespace host {

class ActionTest : public HostTest {
 protected:
  // A step of the user in the dialog open then.
  void Step(std::function<void(platform::Ui)> step) { desktop.AddUserStep(std::move(step)); }
  // A step of the host while a dialog is open.
  void HostStep(std::function<void()> step) { desktop.AddHostStep(std::move(step)); }
  // The names of the actions ended, in the order the plug-in ended them.
  std::vector<std::string> Ended() const {
    std::vector<std::string> names;
    for (const auto& r : host.Requests(EndAction)) names.push_back(r.name);
    return names;
  }
};

}  // namespace host
