// The window of the tuning configuration list (template 1011): the data set's maps, then its
// variables, that the tuning configuration comprises, each with its type, its label and its
// comment as the host gives them. It reads host attributes only.
#pragma once

#include "platform/dialog.h"
#include "runtime/host_access.h"

class ActionRun;
class CVekEtaContext;

class CVekCalLstDialog : public CDialog {
 public:
  CVekCalLstDialog(CWnd* parent, CVekEtaContext* ctx, const CString& windowCaption);

  BOOL OnInitDialog() override;
  // Keeps the names of the host's variables and maps that belong to the tuning configuration.
  void CollectTuningNames();
  // The collected maps' rows, then the variables'.
  void FillTuningList();

  CVekEtaContext* context;
  CString caption;
  NameArray names;
  ActionRun* run = nullptr;            // the action the window was opened for
  CVekCalLstDialog* outer = nullptr;   // the list open when this one opened

 protected:
  void OnListEndScroll(NMHDR* notice, LRESULT* result);

  DECLARE_MESSAGE_MAP()

 private:
  bool IsTuningItem(const CStringA& name);
  void AppendRows(std::int32_t kind, std::uint32_t typeId);
};
