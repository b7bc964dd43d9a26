/*
 * Opening the window sets its caption, creates the two columns and runs one fill, in which a
 * single ConfigurationList is handed to the section functions in turn. Rows go in at the running
 * index, so the order of those calls is the order on screen.
 */
#include "configuration/CVekCalEtaDialog.h"

#include "configuration/ConfigurationList.h"
#include "configuration/Sections.h"
#include "core/CVekEtaContext.h"
#include "display_resource.h"
#include "platform/controls.h"

namespace {
constexpr DWORD kListStyle = LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE;
constexpr int kLabelWidth = 250, kValueWidth = 1000;  // pixels
}  // namespace

CVekCalEtaDialog::CVekCalEtaDialog(CWnd* parent, CVekEtaContext* ctx, const CString& windowCaption)
    : CDialog(IDD_CONFIGURATION_DISPLAY, parent), context(ctx), caption(windowCaption) {}

BOOL CVekCalEtaDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(caption);
  auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_CONFIGURATION_LIST));
  list->SetExtendedStyle(kListStyle);
  // Both columns must exist before the fill, because Row puts its values in column 1.
  list->InsertColumn(0, L"", LVCFMT_LEFT, kLabelWidth);
  list->InsertColumn(1, L"", LVCFMT_LEFT, kValueWidth);
  FillConfigurationList();
  return TRUE;
}

void CVekCalEtaDialog::FillConfigurationList() {
  auto* listControl = static_cast<CListCtrl*>(GetDlgItem(IDC_CONFIGURATION_LIST));
  // The list object below keeps a reference to this counter, so it restarts at 0 together with the
  // emptied control.
  rowCount = 0;
  listControl->DeleteAllItems();
  ConfigurationList list(*context, *listControl, rowCount);
  AppendCylinders(list);
  AppendFlywheelAndPhases(list);
  AppendPhaseSensors(list);
  AppendIgnition(list);
  AppendInjection(list);
  AppendLoadAndTurbo(list);
  AppendCutoffAndLimiter(list);
  AppendGearbox(list);
  AppendFuelAndCamshafts(list);
  AppendRevCounter(list);
  AppendOutputs(list);
}
