// The modeless "Error configuration report" window of a machine context: one list row per line
// of the report text. It shows itself whenever it holds text; its buttons only hide it.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"
#include "runtime/machine_context.h"

class CVekReport : public CDialog {
 public:
  enum { IDD = 1009 };
  static constexpr int kList = 1001;

  // Created with Create(IDD) from the current resource module; hidden until it gets text.
  CVekReport(CWnd* parent, MachineContext* owner, const CString& caption);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  // One row per "\n"-separated piece (empty pieces kept), then shown and enabled; the empty
  // text hides the window. Without a window nothing happens and the text is not kept.
  void SetText(const CString& report);
  // 0 without a window; otherwise shows (and enables) the window when it holds text, else hides it.
  int ShowIfNotEmpty();

  MachineContext* context;
  CString title;
  CString text;

 protected:
  // The list repaints itself after a scroll only on machines of generation 3 or less.
  void OnListEndScroll(NMHDR* notice, LRESULT* result);
  CListCtrl* List() const;

  DECLARE_MESSAGE_MAP()
};
