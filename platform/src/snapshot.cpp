#include "platform/codepage.h"
#include "platform/ui.h"
#include "platform/wnd.h"
#include "window_record.h"

namespace platform {
namespace {

void Describe(HWND window, const std::string& indent, std::string& out) {
  out += indent + WideToAnsi(window->className);
  if (window->IsChild()) out += " " + std::to_string(window->id);
  out += " \"" + WideToAnsi(window->text) + "\"";
  if (!window->Visible()) out += " hidden";
  if (!window->Enabled()) out += " disabled";
  if (FocusWindow() == window) out += " focused";
  if (window->control) out += window->control->Attributes(window);
  out += "\n";
  if (window->control) window->control->DescribeContents(window, indent + "    ", out);
  for (HWND child : window->children) Describe(child, indent + "  ", out);
}

}  // namespace

// One line per window: class, id (of a child), text in quotes and its states; below a control,
// its entries, tabs or rows; children indented under their parent.
std::string Ui::Snapshot() const {
  std::string out;
  if (IsWindow(window_)) Describe(window_, "", out);
  return out;
}

}  // namespace platform
