// The dialog of the scale-input action (template 1010): the vertical input of the intervention
// map the action names, and the horizontal input of the four two-axis maps (the one-axis maps'
// horizontal input is the gear position input, shown and not editable). OK writes the choice into
// a copy of the gearbox map and hands it to ApplyMapChange.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/dialog.h"
#include "runtime/host_access.h"

class ActionRun;
class CVekGeaContext;

class CVekCalMapDialog : public CDialog {
 public:
  CVekCalMapDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption, const std::vector<std::uint16_t>& source);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CVekGeaContext* context;
  CString title;
  std::vector<std::uint16_t> edited;
  CStringA verticalName, horizontalName;
  std::int32_t verticalId = -1, horizontalId = -1;
  std::int32_t verticalIndex = -1, horizontalIndex = -1;
  NameArray candidates;
  ActionRun* run = nullptr;             // the action the dialog was opened for
  CVekCalMapDialog* outer = nullptr;    // the scale-input dialog open when this one opened
  // The map the action named when the dialog opened; a second action over this one names another.
  const std::int32_t selectedMap;

 protected:
  // The "NO DATA" entry, then each candidate's label; the entry of the named input selected.
  int FillScaleCombo(int comboId, std::int32_t id);
  void OnVerticalChosen();
  void OnVerticalDismissed();
  void OnHorizontalChosen();
  void OnHorizontalDismissed();

  DECLARE_MESSAGE_MAP()

 private:
  bool TwoAxes() const;
  void TakeChoice(int comboId, std::int32_t& index, CStringA& name, std::int32_t& id);
  void ReadInput(std::size_t word, CStringA& name, std::int32_t& id);
  void StoreInput(std::size_t word, std::int32_t id);
};
