// What the map and motor scale dialogs (template 1012) share: the scale inputs of a command's
// record that they edit, the candidate variables, their combos and the write of the record on OK.
//
// An input is a record word pair (low, high) naming a variable by its identifier; the pair
// 0, 0xFFFF (any pair of low word 0) names none, shown as "NO DATA".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/dialog.h"
#include "runtime/host_access.h"

class CVekCmdContext;
class EditAction;

struct ScaleInput {
  std::size_t word = 0;   // the low word of the record's pair
  CStringA name;          // the variable named, "NO DATA" for none
  std::int32_t id = -1;   // its identifier, -1 for none
  int selection = -1;     // the entry chosen in its combo
  bool locked = false;    // a protected input the user may not change: its combo holds it alone
};

class CVekScaleInputDialog : public CDialog {
 public:
  // The lists whose variables are offered (keep), and those offered only with full access.
  struct Lists {
    std::uint32_t keep, protectedLists;
  };

  EditAction* run = nullptr;  // the action the dialog was opened for

 protected:
  CVekScaleInputDialog(CWnd* parent, CVekCmdContext* ctx, const CString& caption, std::int32_t commandIndex,
                       std::size_t commands, Lists lists);

  // The input of the record's pair: its identifier and the name it resolves to.
  void ReadInput(ScaleInput& input);
  // The dialog's caption and its candidates.
  void StartDialog();
  // The combo of the input: the "NO DATA" entry and the candidates' labels, the input's entry
  // selected; or, for a protected input the user may not change, that input alone.
  void FillScaleCombo(int comboId, ScaleInput& input);
  // The user's choice in the combo, and the list closed again on the last choice.
  void TakeChoice(int comboId, ScaleInput& input);
  void ShowChoice(int comboId, const ScaleInput& input);
  // OK: the inputs into the record's pairs, then the record to the host when it changed.
  void CommitInputs(std::initializer_list<const ScaleInput*> inputs);

  CVekCmdContext* context;
  CString title;
  std::int32_t command;
  std::size_t commandCount;
  std::vector<std::uint16_t> record;  // a copy of the command's record, empty when there is none
  NameArray candidates;
  Lists lists;

 private:
  bool IsLocked(const CStringA& name);
  CString LabelOf(const CStringA& name);
};
