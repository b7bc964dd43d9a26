// The inputs' three report windows, on template 1011: the measurements' errors (the homogeneity
// check, with a general message), the conversion maps' errors and the average maps' errors (the
// map checks). Each lists one message per measurement under the upper-cased label of its item:
// the measurement variable, the conversion map, or the average configuration block.
#pragma once

#include "runtime/CVekItemReport.h"

class CVekSenContext;

namespace report {
constexpr UINT kTemplate = 1011;
constexpr int kGroupBox = 1080;
constexpr int kList = 1081;
}  // namespace report

class CVekRepCnf : public CVekItemReport {
 public:
  enum { IDD = report::kTemplate };
  CVekRepCnf(CWnd* parent, CVekSenContext* ctx, const CString& caption, int count);
  using CVekItemReport::SetMessage;
};

class CVekRepCnv : public CVekItemReport {
 public:
  enum { IDD = report::kTemplate };
  CVekRepCnv(CWnd* parent, CVekSenContext* ctx, const CString& caption, int count);
  using CVekItemReport::SetMapMessage;
};

// Its items are named by the average configuration block, the item its check marks, so that the
// errors of a measurement without conversion map are listed too.
class CVekRepCnm : public CVekItemReport {
 public:
  enum { IDD = report::kTemplate };
  CVekRepCnm(CWnd* parent, CVekSenContext* ctx, const CString& caption, int count);
  using CVekItemReport::SetMapMessage;
};
