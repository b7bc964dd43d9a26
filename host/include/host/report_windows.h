// The error configuration report windows open on the desktop, as a person sees them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace host {

struct ReportWindow {
  HWND handle = nullptr;
  std::string caption;
  bool visible = false;
  std::vector<std::string> rows;  // one per line of the report (8-bit copies)
};

// Every report window, in the order they were created.
std::vector<ReportWindow> ReportWindows();
// The report window of that caption, when one exists.
std::optional<ReportWindow> FindReportWindow(const std::string& caption);
// The rows a person sees in the report window of that caption: none while it is hidden or absent.
std::vector<std::string> VisibleRows(const std::string& caption);

}  // namespace host
