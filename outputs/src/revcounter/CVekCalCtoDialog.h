// The rev-counter dialog (template 1011): the number of pulses per 720-degree engine cycle that
// an output gives the rev-counter, picked from a list. OK turns the output's record into the
// rev-counter configuration (code 0x3001) and writes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/dialog.h"

class CVekCmdContext;
class EditAction;

class CVekCalCtoDialog : public CDialog {
 public:
  CVekCalCtoDialog(CWnd* parent, CVekCmdContext* ctx, const CString& caption, std::int32_t commandIndex,
                   std::size_t commands);

  EditAction* run = nullptr;           // the action the dialog was opened for
  CVekCalCtoDialog* outer = nullptr;   // the rev-counter dialog open when this one opened

  CVekCmdContext* context;
  CString title;
  std::int32_t command;
  std::size_t commandCount;
  std::vector<std::int32_t> descriptor;  // empty when the command has none
  std::vector<std::uint16_t> record;     // 20 words
  std::uint32_t minimum = 0, maximum = 0;
  CString pulsesText;  // the list's text, its selected entry

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  bool PartnerIsTwin() const;
  void FillPulses();
};
