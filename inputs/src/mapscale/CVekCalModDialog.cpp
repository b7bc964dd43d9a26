/*
 * Edits the scale variable held in an average block. The constructor takes the measurement's
 * block, or a default one, and splits out the identifier for the shared dialog; OK packs the
 * choice back into the block and hands it to the commit.
 */
#include "mapscale/CVekCalModDialog.h"

#include "actions/InputsActions.h"
#include "config/EcuRecord.h"
#include "core/CVekSenContext.h"
#include "platform/msgbox.h"

namespace {
// Byte size 10, words 1 and 2 fixed, no vertical scale variable.
const Words kDefaultBlock = {10, 1, 2, 0, 0xFFFF};
constexpr std::size_t kVerticalLow = 3, kVerticalHigh = 4;
constexpr std::int32_t kCorrect = 1;
}  // namespace

CVekCalModDialog::CVekCalModDialog(CWnd* parent, CVekSenContext* context, const CString& caption,
                                   std::size_t measurementIndex)
    : CVekScaleDialog(parent, context, caption), measurement(measurementIndex), block_(kDefaultBlock) {
  const Measurement* m = measurement < context->Count() ? &context->measurements[measurement] : nullptr;
  // The size test also guarantees that words 3 and 4 exist before they are indexed.
  blockExisted_ = m && m->averageResult == kCorrect && m->blockData.size() == kDefaultBlock.size();
  if (blockExisted_) block_ = m->blockData;
  // Word 3 = 0 names no variable.
  ReadVertical(blockExisted_ && block_[kVerticalLow] != 0 ? WordPair(block_[kVerticalLow], block_[kVerticalHigh]) : -1);
  ReadHorizontal(m ? m->averageMapName : CStringA());
}

BOOL CVekCalModDialog::OnInitDialog() {
  CVekScaleDialog::OnInitDialog();
  if (!blockExisted_) GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
  return TRUE;
}

void CVekCalModDialog::OnOK() {
  CVekScaleDialog::OnOK();
  const auto bits = static_cast<std::uint32_t>(verticalId_);
  // Identifier 0x12345 is stored as 0x2345 and 0x0001. No variable is stored as 0 and 0xFFFF, as
  // in the default block.
  block_[kVerticalLow] = verticalId_ == -1 ? 0 : static_cast<std::uint16_t>(bits & 0xFFFF);
  block_[kVerticalHigh] = verticalId_ == -1 ? 0xFFFF : static_cast<std::uint16_t>(bits >> 16);
  CommitModBlock(*context_, measurement, block_, *run);
  // Cleared only after the commit has run.
  context_->modMeasurement = -1;
}
