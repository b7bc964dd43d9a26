// How vekhost prints what it saw: indented texts, message box icons and buttons, and the host
// requests a plug-in made.
#pragma once

#include <string>

#include "host/test_host.h"

namespace vekhost {

// Every line of the text behind the indent.
void PrintIndented(const std::string& text, const char* indent);
const char* IconName(unsigned type);
const char* ButtonName(int button);
// A button by its name (OK, CANCEL, YES, NO, ABORT, RETRY, IGNORE); 0 for no such name.
int ButtonByName(const std::string& name);
// One line: the request, what the plug-in sent and what the host answered.
std::string DescribeRequest(const host::Request& request);

}  // namespace vekhost
