#include "host/report_windows.h"

#include "platform/ui.h"

namespace host {
namespace {
// The report window's template: its group box and its list.
constexpr int kGroupBox = 1000, kList = 1001;
}  // namespace

std::vector<ReportWindow> ReportWindows() {
  std::vector<ReportWindow> reports;
  for (const platform::Ui& window : platform::Ui::TopLevelWindows()) {
    if (!window.Item(kGroupBox).Exists() || !window.Item(kList).Exists()) continue;
    ReportWindow report{window.Handle(), CStringA(window.Text()).GetString(), window.Visible(), {}};
    for (const auto& row : window.Item(kList).Rows()) report.rows.emplace_back(CStringA(row.at(0)).GetString());
    reports.push_back(report);
  }
  return reports;
}

std::optional<ReportWindow> FindReportWindow(const std::string& caption) {
  for (ReportWindow& report : ReportWindows())
    if (report.caption == caption) return report;
  return std::nullopt;
}

std::vector<std::string> VisibleRows(const std::string& caption) {
  std::optional<ReportWindow> report = FindReportWindow(caption);
  return report && report->visible ? report->rows : std::vector<std::string>{};
}

}  // namespace host
