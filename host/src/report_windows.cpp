/*
 * Collects the report windows that are open on screen, recognised by the ids of their controls,
 * with caption, visibility and the first column of their list.
 */
#include "host/report_windows.h"

#include "platform/ui.h"

namespace host {
namespace {
// The report windows' templates by their group box and list: the common one (1009) and the
// inputs' (1011).
struct Layout {
  int groupBox, list;
};
constexpr Layout kLayouts[] = {{1000, 1001}, {1080, 1081}};
}  // namespace

std::vector<ReportWindow> ReportWindows() {
  std::vector<ReportWindow> reports;
  for (const platform::Ui& window : platform::Ui::TopLevelWindows()) {
    for (const Layout& layout : kLayouts) {
      // Both controls must exist for a layout to match; one id alone could belong to another
      // window.
      if (!window.Item(layout.groupBox).Exists() || !window.Item(layout.list).Exists()) continue;
      ReportWindow report{window.Handle(), CStringA(window.Text()).GetString(), window.Visible(), {}};
      for (const auto& row : window.Item(layout.list).Rows()) report.rows.emplace_back(CStringA(row.at(0)).GetString());
      reports.push_back(report);
    }
  }
  return reports;
}

// Takes the first window with exactly this caption, hidden or not.
std::optional<ReportWindow> FindReportWindow(const std::string& caption) {
  for (ReportWindow& report : ReportWindows())
    if (report.caption == caption) return report;
  return std::nullopt;
}

// A missing window, a hidden one and an empty list give the same empty result.
std::vector<std::string> VisibleRows(const std::string& caption) {
  std::optional<ReportWindow> report = FindReportWindow(caption);
  return report && report->visible ? report->rows : std::vector<std::string>{};
}

}  // namespace host
