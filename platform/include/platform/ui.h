// A window as a person sees and handles it: what a test or vekhost uses to play the user. It
// reads what is on the screen and acts as a person would; an action answers false when a
// person could not take it (no such window, hidden, disabled, no such entry). Outside any modal
// dialog an action is followed by the host's message loop (posted messages, then painting);
// inside one, the dialog's loop does that once the step has returned.
#pragma once

#include <string>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

class CWnd;

namespace platform {

class VEK_PLATFORM_API Ui {
 public:
  explicit Ui(HWND window = nullptr) : window_(window) {}
  explicit Ui(const CWnd& window);

  // Every top-level window, in the order they were created.
  static std::vector<Ui> TopLevelWindows();
  // The control with that id among this window's children, or their children (pages).
  Ui Item(int id) const;
  HWND Handle() const { return window_; }
  bool Exists() const;

  // What a person sees.
  CString Text() const;
  bool Visible() const;  // the window and its parents shown
  bool Enabled() const;
  bool HasFocus() const;
  // Entries of a combo box, tabs of a tab control; rows of cell texts of a list view.
  std::vector<CString> Entries() const;
  int Selection() const;  // the selected entry, tab or (first) row; -1 for none
  std::vector<std::vector<CString>> Rows() const;
  COLORREF CellColour(int row, int column) const;  // the text colour it was painted in
  int Position() const;   // trackbar, up-down control, progress bar
  int Checked() const;    // check box or radio button
  int PaintCount() const;  // how many times it has been painted
  // The text snapshot of the window and everything in it.
  std::string Snapshot() const;

  // What a person does.
  bool Click() const;                      // a button: press and release the mouse on it
  bool MouseDown() const;
  bool MouseUp(bool inside = true) const;  // released over the button, or away from it
  bool Choose(int index) const;            // a combo box: open it and pick an entry
  bool Choose(const CString& text) const;
  bool Dismiss() const;                    // open the combo box and close it without a choice
  // Open the combo box, move the highlight to that entry (it becomes the selection, as in the
  // window system) and close the list without a choice (Escape or a click outside).
  bool Dismiss(int highlighted) const;
  bool Type(const CString& text) const;    // an edit: replace its text by typing
  bool PressEnter() const;                 // on the dialog that holds this window
  bool PressEscape() const;
  bool CloseBox() const;
  bool ClickCell(int row, int column) const;  // a list view
  bool ScrollList() const;                    // a list view: scroll, then let go
  bool Drag(int position) const;              // a trackbar: drag its thumb, keep the mouse down
  bool Release() const;                       // a trackbar: let the thumb go
  bool PressUpArrow() const;                  // an up-down control
  bool PressDownArrow() const;
  bool PressF1() const;                       // help on this control, with the mouse over it
  bool ClickTab(int index) const;             // a tab control
  bool SwitchPage(int index) const;           // a property sheet: click its page's tab

 private:
  HWND Live() const;

  HWND window_;
};

}  // namespace platform
