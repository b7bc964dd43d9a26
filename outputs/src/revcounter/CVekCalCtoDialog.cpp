#include "revcounter/CVekCalCtoDialog.h"

#include <algorithm>

#include "actions/EditAction.h"
#include "actions/EditActions.h"
#include "actions/RecordEdits.h"
#include "config/Catalogue.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "edit_resource.h"
#include "edit_strings.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

namespace {

constexpr std::uint16_t kRevCounterCode = 0x3001;
// The list ends at the largest pulse count a record word holds.
constexpr std::uint32_t kLargestPulses = 0xFFFF;
// The hardware bits kept in the mode word: push-pull possible, forced push-pull and forced
// peak-and-hold.
constexpr std::uint32_t kForcedModes = kModeForcedPushPull | kModeForcedPeakHold;

// Push-pull whenever the hardware allows it, unless a forced mode is marked: a mode word holds
// one mode only.
std::uint16_t RevCounterModes(std::uint32_t hardware) {
  std::uint32_t modes = hardware & kForcedModes;
  if (modes == 0) modes = hardware & kModePushPull;
  return static_cast<std::uint16_t>(modes);
}

}  // namespace

CVekCalCtoDialog::CVekCalCtoDialog(CWnd* parent, CVekCmdContext* ctx, const CString& caption,
                                   std::int32_t commandIndex, std::size_t commands)
    : CDialog(IDD_REV_COUNTER, parent), context(ctx), title(caption), command(commandIndex), commandCount(commands) {
  const auto i = static_cast<std::size_t>(command);
  if (i < ctx->descriptors.size()) descriptor = ctx->descriptors[i];
  if (i < ctx->records.size()) record = ctx->records[i];
  record.resize(kRecordWords);
}

void CVekCalCtoDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_REV_PULSES, pulsesText);
}

// A valid partner that carries a twin configuration keeps this output in its pair.
bool CVekCalCtoDialog::PartnerIsTwin() const {
  if (descriptor.size() <= kDescriptorPartner) return false;
  const auto partner = static_cast<std::uint32_t>(descriptor[kDescriptorPartner]);
  if (partner >= commandCount || context->GetCommandStatus(static_cast<std::int32_t>(partner)) != kValid) return false;
  return GetCommandInfo(kQueryTwinKind, *context, context->RecordWord(partner, kRecordCode)) != 0;
}

BOOL CVekCalCtoDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (PartnerIsTwin()) {
    AfxMessageBox(title + L"\n" + LoadResString(strings::kRevCounterPaired), MB_ICONERROR | MB_OK);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  SetWindowText(title);
  CStringA label;
  const bool labelled = ReadItemTitle(*context, context->GetCommandVariableName(command), label);
  SetDlgItemText(IDC_REV_GROUP, labelled ? CString(label) : LoadResString(strings::kOutputConfiguration));
  record[kRecordCode] = kRevCounterCode;
  minimum = GetCommandInfo(kQueryParameterMin, *context, kRevCounterCode);
  maximum = GetCommandInfo(kQueryParameterMax, *context, kRevCounterCode);
  SetDlgItemText(IDC_REV_NOTE, LoadResString(GetCommandInfo(kQueryHelp, *context, kRevCounterCode)));
  FillPulses();
  GetDlgItem(IDC_REV_PULSES)->SetFocus();
  return FALSE;
}

// Each count from the minimum to the maximum in numeric order, written with two digits at
// least; the record's count selected, else the first.
void CVekCalCtoDialog::FillPulses() {
  auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_REV_PULSES));
  list->ResetContent();
  const std::uint32_t stored = std::min(std::max<std::uint32_t>(record[kRecordParameter], minimum), maximum);
  const std::uint32_t last = std::min(maximum, kLargestPulses);
  int selection = 0;
  for (std::uint32_t v = minimum; v <= last; ++v) {
    CString text;
    text.Format(L"%.2u", v);
    const int position = list->InsertString(-1, text);
    if (v == stored) selection = position;
  }
  list->SetCurSel(selection);
}

void CVekCalCtoDialog::OnOK() {
  if (static_cast<CComboBox*>(GetDlgItem(IDC_REV_PULSES))->GetCount() <= 0) {
    AfxMessageBox(LoadResString(strings::kValueError), MB_ICONERROR | MB_OK);
    return;
  }
  CDialog::OnOK();
  int pulses = 0;
  StrToIntExW(pulsesText, STIF_SUPPORT_HEX, &pulses);
  record[kRecordParameter] = static_cast<std::uint16_t>(pulses & 0xFFFF);
  SetStructureMarks(record);
  const std::uint32_t hardware =
      descriptor.size() > kDescriptorHardware ? static_cast<std::uint32_t>(descriptor[kDescriptorHardware]) : 0;
  record[kRecordMode] = RevCounterModes(hardware);
  ClearFirstMapInputs(record);
  ClearSecondMapInputs(record);
  if (!(record[kRecordMode] & kModeForcedPeakHold))
    std::fill(record.begin() + kRecordPeakDuration, record.begin() + kRecordHoldCurrent + 1, std::uint16_t{0});
  WriteEditedRecords(*context, *run, {record}, CommandMask(commandCount, {static_cast<std::size_t>(command)}));
}
