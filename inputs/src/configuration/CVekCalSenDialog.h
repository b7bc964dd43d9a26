// The dialog of the inputs configuration action (template 1013). It edits a private copy of the
// ECU inputs table: in list 1089 the ordinary measurements, in list 1090 the speed measurements,
// each row showing the measurement's channel, its use and the commentary of its first error (red
// unless the row is selected). A click on a cell opens the cell editor over it with the choices
// valid at that moment; every change validates the whole copy again. The lower half is the
// error strategy panel of the selected measurement. OK commits a copy without errors, normalised;
// Cancel commits nothing.
//
// A channel choice shows the host the measurement's activity at once; whenever the dialog ends
// without committing the table (Cancel, the host's cancel, a close, a failed commit) the
// activity each measurement had when the dialog opened is shown again.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "configuration/CandidateLists.h"
#include "configuration/CellChoices.h"
#include "configuration/Commentaries.h"
#include "configuration/EditedTable.h"
#include "configuration/InputRows.h"
#include "configuration/Validation.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "runtime/CColorStatic.h"
#include "strategy/StrategyPanel.h"

class ActionRun;
class CVekSenContext;

class CVekCalSenDialog : public CDialog {
 public:
  CVekCalSenDialog(CWnd* parent, CVekSenContext* context, const CString& caption, const Words& ecuTable);

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  ActionRun* run = nullptr;              // the action the dialog was opened for
  CVekCalSenDialog* outer = nullptr;     // the inputs dialog open when this one opened

  // What the error strategy panel works on.
  CVekSenContext& Context() const { return *context_; }
  EditedTable& Table() { return table_; }
  const CandidateLists& Candidates() const { return candidates_; }
  const CStringA& VariableName(std::size_t i) const { return variableNames_.at(i); }
  // Validates the copy again; both lists are refilled when a check code changed.
  void Revalidate();

 protected:
  void PostNcDestroy() override;

  void OnMeasurementListClick(NMHDR* notice, LRESULT* result);
  void OnSpeedListClick(NMHDR* notice, LRESULT* result);
  void OnListSelect(NMHDR* notice, LRESULT* result);
  void OnListCustomDraw(NMHDR* notice, LRESULT* result);
  void OnListEndScroll(NMHDR* notice, LRESULT* result);
  void OnCellChoice();
  void OnCellEditorClosed();
  void OnReplacementChoice() { panel_.OnReplacementChoice(); }
  void OnReplacementClosed() { panel_.OnReplacementClosed(); }
  void OnActivationChoice() { panel_.OnActivationChoice(); }
  void OnActivationClosed() { panel_.OnActivationClosed(); }
  void OnStrategySlider(NMHDR* notice, LRESULT* result);
  void OnStrategySpin(NMHDR* notice, LRESULT* result);
  BOOL OnHelpInfo(HELPINFO* info);

  DECLARE_MESSAGE_MAP()

 private:
  CListCtrl& List(InputList list);
  const std::vector<int>& Rows(InputList list) const;
  void SetupList(InputList list);
  void FillList(InputList list);
  void FillLists();
  CString ChannelText(std::size_t i) const;
  CString UseText(InputList list, std::size_t i) const;
  CString LinesScaleText(std::size_t i) const;
  CString CommentaryText(InputList list, std::size_t i) const;
  CString VariableLabel(std::int32_t id) const;
  std::uint32_t ChannelMask(std::size_t i) const;

  // The cell editor over the clicked cell, with the kind's choices.
  void OpenEditor(InputList list, int row, int column, EditorKind kind, const Choices& choices);
  void OnListClick(InputList list);
  bool OpenMeasurementEditor(int row, int column);
  bool OpenSpeedEditor(int row, int column);
  // A click elsewhere on a row of an input channel clears a sensor mode left in its flags.
  void ClearStaleSensorMode(std::size_t i);
  void RestoreEnabledStates();

  CString caption_;
  CVekSenContext* context_;
  EditedTable table_;
  NameArray variableNames_;  // of the measurements, copied: the dialog outlives a close of the configuration
  InputRows rows_;
  CheckCodes codes_;
  CandidateLists candidates_;
  std::vector<std::optional<std::int32_t>> savedEnabled_;  // none where the host could not say
  bool committed_ = false;
  bool enabledChanged_ = false;  // a channel choice has shown the host another activity
  int editorMeasurement_ = -1;
  EditorKind editorKind_ = EditorKind::Channel;
  std::vector<std::uint32_t> editorChoices_;
  StrategyPanel panel_{*this};
  std::array<CColorStatic, 3> valueLabels_;
};
