// The outputs' error configuration report: the general message of the cross-command checks and
// one message per command, each listed under the upper-cased label of the command's
// configuration variable. Setting the general message keeps the commands' messages.
#pragma once

#include <cstddef>

#include "runtime/CVekItemReport.h"

class CVekCmdContext;

namespace kestun {

class CVekReport : public CVekItemReport {
 public:
  enum { IDD = 1010 };
  static constexpr int kList = 1001;

  // Reads the names of the first `commands` commands at once.
  CVekReport(CWnd* parent, CVekCmdContext* ctx, const CString& caption, std::size_t commands);

  using CVekItemReport::SetMessage;
};

}  // namespace kestun
