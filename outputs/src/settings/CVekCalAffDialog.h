// The command settings dialog (template 1013): an output's configuration code, chosen in four
// family combos, its parameter, its inversion, push-pull and peak-and-hold modes and, through
// the peak-and-hold dialog, its peak-and-hold values. It keeps the output's twin partner
// consistent: a positive twin code puts the matching negative part on the partner, and the
// partner is released when the output leaves the pair. OK writes the edited record, and the
// partner's when there is a valid one.
//
// R is the edited record, P the partner's; wN is record word N.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/dialog.h"

class CVekCmdContext;
class CVekPeakHoldDialog;
class EditAction;

class CVekCalAffDialog : public CDialog {
 public:
  CVekCalAffDialog(CWnd* parent, CVekCmdContext* ctx, const CString& caption, std::int32_t commandIndex,
                   std::size_t commands);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* info);
  // Closes the peak-and-hold dialog open over this one, if any.
  void ClosePeakHold();

  EditAction* run = nullptr;            // the action the dialog was opened for
  CVekCalAffDialog* outer = nullptr;    // the settings dialog open when this one opened

  CVekCmdContext* context;
  CString title;
  std::int32_t command;
  std::size_t commandCount;
  std::int32_t minimum = 0, maximum = 0;  // of the parameter, for the code chosen
  int value = 0;                          // the parameter, exchanged with its edit
  bool valueEditShown = false;
  std::vector<std::uint16_t> allowed;     // the output's codes, code 1 first
  std::vector<std::int32_t> descriptor;
  std::vector<std::uint16_t> record;      // R
  std::size_t partner;                    // its index, the command count when there is none
  std::vector<std::uint16_t> partnerAllowed;
  std::vector<std::int32_t> partnerDescriptor;
  std::vector<std::uint16_t> partnerRecord;  // P, empty unless the partner is valid
  std::array<int, 4> storedSelection{};      // of each family combo
  bool slaved = false;
  bool twinCodesOffered = true;
  bool partnerCanTwin = false;
  std::array<std::vector<std::uint16_t>, 4> comboCodes;  // the code behind each entry

 protected:
  // The family combos, by their place: on-off, PWM, angular, engine-synchronous.
  template <std::size_t Family>
  void OnFamilySelected() {
    FamilySelected(Family);
  }
  template <std::size_t Family>
  void OnFamilyCloseUp() {
    FamilyCloseUp(Family);
  }
  void OnPushPullClicked();
  void OnPeakHoldClicked();
  void OnPeakHoldTuning();

  DECLARE_MESSAGE_MAP()

 private:
  std::uint32_t Query(std::int32_t query, std::uint32_t code) const;
  std::uint32_t Hardware() const;
  std::uint32_t PartnerHardware() const;
  bool PartnerValid() const { return !partnerRecord.empty(); }
  void PrepareRecord();
  void BoundPeakHoldWords();
  void DefaultPeakHoldWords(std::vector<std::uint16_t>& words) const;
  void SetParameterRange();
  void TakeRecordsParameter();
  void InitTwinState();
  void FillFamilyCombos();
  void FillSlavedCombos();
  void RefreshValueControls();
  void UpdateModeChecks();
  void TakeMode(int checkBox, std::uint32_t mode);
  void FamilySelected(std::size_t family);
  void FamilyCloseUp(std::size_t family);
  void ComposeRecords();
  void WriteRecords();

  CVekPeakHoldDialog* peakHoldDialog_ = nullptr;  // open over this one
};
