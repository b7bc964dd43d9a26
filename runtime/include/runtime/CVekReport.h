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

  // Created with Create(templateId) from the current resource module; hidden until it gets text.
  // A plug-in whose report template is another than IDD names the template and its list.
  CVekReport(CWnd* parent, MachineContext* owner, const CString& caption, UINT templateId = IDD, int listId = kList);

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
  const int listId;

 protected:
  CListCtrl* List() const;
  // Appends one row per "\n"-separated piece of the text, empty pieces included.
  void AppendRows(const CString& lines);
  void ShowAndEnable();
  // The end of a scroll of the report's list repaints it on old machines.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
