// A report window that keeps one message per item of a configuration (a measurement, a command)
// besides a general message, so that a check can set or clear one item's message without
// rebuilding the others'. Each message is listed under its item's name:
//
//   general message line 1          (the general block, when it is not empty)
//   general message line 2
//   (empty row)
//   ITEM NAME                       (per item with a message, in index order)
//   message line 1
//   (empty row)
//
// The window hides itself when no message is left and shows itself after each change that
// leaves one; its buttons only hide it. Messages set before the window exists are kept: the
// window lists them from its creation on, hidden until the next change or UpdateVisibility.
//
// How a plug-in derives its report from it:
//
//   class CVekRepCnf : public CVekItemReport {
//    public:
//     enum { IDD = 1011 };
//     CVekRepCnf(CWnd* parent, CVekSenContext* ctx, const CString& title, int count)
//         : CVekItemReport(parent, ctx, title, count,
//                          [ctx](int i) { return ReadUpperCasedLabel(*ctx, ctx->VariableOf(i), ReadItemLabel); },
//                          OnGeneralMessage::ClearItems, IDD, 1081) {}
//     using CVekItemReport::SetMessage;       // or SetMapMessage for a report of maps
//   };
//   ...
//   report = std::make_unique<CVekRepCnf>(AfxGetMainWnd(), &ctx, title, count);
//   report->Create(CVekRepCnf::IDD);
//
// - The name reader runs once per item inside the constructor, before the deriving class's own
//   members exist: it may use only what it captures. A name that cannot be read is "".
// - The form says what SetMessage(-1, text) does to the item messages.
// - The deriving class publishes SetMessage (items 0..n-1 and the general message -1) or
//   SetMapMessage (items only, unnamed items ignored), whichever its checks use.
#pragma once

#include <functional>
#include <vector>

#include "runtime/CVekReport.h"
#include "runtime/host_access.h"

class CVekItemReport : public CVekReport {
 public:
  // What setting the general message does to the item messages.
  enum class OnGeneralMessage { ClearItems, KeepItems };
  using NameReader = std::function<CString(int index)>;

  // Lists the messages already set; the window stays hidden.
  BOOL OnInitDialog() override;
  // Nothing without a window; shows and enables it when a message is set, else hides it.
  void UpdateVisibility();

  int ItemCount() const { return static_cast<int>(itemMessages_.size()); }
  const CString& GeneralMessage() const { return generalMessage_; }
  // "" for an index outside 0..n-1.
  CString ItemMessage(int index) const { return IsItem(index) ? itemMessages_[static_cast<std::size_t>(index)] : L""; }
  CString ItemName(int index) const { return IsItem(index) ? itemNames_[static_cast<std::size_t>(index)] : L""; }

 protected:
  CVekItemReport(CWnd* parent, MachineContext* owner, const CString& caption, int count, const NameReader& nameOf,
                 OnGeneralMessage form, UINT templateId, int list);

  // Index -1: the general message (and, in the ClearItems form, every item message := "");
  // 0..n-1: that item's message. Then the rows are rebuilt. Any other index: nothing happens.
  void SetMessage(int index, const CString& message);
  // Items 0..n-1 whose name is not "": that item's message, then the rows are rebuilt. Any other
  // index, or an unnamed item, changes nothing.
  void SetMapMessage(int index, const CString& message);

 private:
  // The plain report's text operations do not apply to a report of items.
  using CVekReport::SetText;
  using CVekReport::ShowIfNotEmpty;
  using CVekReport::text;

  bool IsItem(int index) const { return index >= 0 && index < ItemCount(); }
  bool HoldsMessage() const;
  void ListMessages();
  void Rebuild();

  const OnGeneralMessage form_;
  CString generalMessage_;
  std::vector<CString> itemMessages_;
  std::vector<CString> itemNames_;
};

// The label of a variable upper-cased, as reports name their items; "" when the variable's name
// is "" or its label cannot be read (the reader reports that failure). `readLabel` is the form
// of the label request the plug-in uses: ReadItemLabel or ReadItemTitle.
CString ReadUpperCasedLabel(MachineContext& ctx, const char* variable,
                            int (*readLabel)(MachineContext&, const char*, CStringA&));
