// The class library's objects for the system's controls. They keep no data of their own: the
// control's state belongs to its window, so that the object the system hands out for a dialog
// item (GetDlgItem) and an object attached to it see the same control.
#pragma once

#include "platform/commctrl.h"
#include "platform/wnd.h"

class VEK_PLATFORM_API CStatic : public CWnd {};

class VEK_PLATFORM_API CEdit : public CWnd {};

// Push button, check box, radio button or group box, by its style.
class VEK_PLATFORM_API CButton : public CWnd {
 public:
  int GetCheck() const;
  void SetCheck(int check);
};

// Drop-down list: sorted on insertion by AddString when the style has CBS_SORT.
class VEK_PLATFORM_API CComboBox : public CWnd {
 public:
  int AddString(LPCWSTR text);            // index of the new entry
  int InsertString(int index, LPCWSTR text);  // -1 appends; never sorts
  int DeleteString(UINT index);           // entries left, CB_ERR when out of range
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;                  // CB_ERR without a selection
  int SetCurSel(int index);               // CB_ERR (and no selection) when out of range
  int GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  void ShowDropDown(BOOL show = TRUE);
  BOOL GetDroppedState() const;
};

// List view in report view: columns, rows of cell texts, a selection.
class VEK_PLATFORM_API CListCtrl : public CWnd {
 public:
  int InsertColumn(int column, LPCWSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  int GetColumnWidth(int column) const;
  int InsertItem(int item, LPCWSTR text);  // index of the new row, -1 on failure
  BOOL SetItemText(int item, int subItem, LPCWSTR text);
  CString GetItemText(int item, int subItem) const;
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  DWORD SetExtendedStyle(DWORD style);  // returns the previous extended style
  DWORD GetExtendedStyle() const;
  // The next row after `start` (-1: from the first) having the state of the flags (LVNI_SELECTED).
  int GetNextItem(int start, UINT flags) const;
  // Changes the state bits of the mask (LVIS_SELECTED, LVIS_FOCUSED); sends LVN_ITEMCHANGED.
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  // The row and cell at info->pt (client coordinates); the row, or -1.
  int SubItemHitTest(LVHITTESTINFO* info) const;
  BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
};

class VEK_PLATFORM_API CTabCtrl : public CWnd {
 public:
  LONG InsertItem(int item, LPCWSTR text);
  LONG InsertItem(int item, TCITEM* tab);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  BOOL SetItem(int item, TCITEM* tab);
  BOOL GetItem(int item, TCITEM* tab) const;
  int GetItemCount() const;
  int GetCurSel() const;
  int SetCurSel(int item);  // does not notify; returns the previous selection
};

// Trackbar: a 32-bit range and a position kept within it.
class VEK_PLATFORM_API CSliderCtrl : public CWnd {
 public:
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
  void SetRangeMin(int minimum, BOOL redraw = FALSE);
  void SetRangeMax(int maximum, BOOL redraw = FALSE);
  void GetRange(int& minimum, int& maximum) const;
  int GetRangeMin() const;
  int GetRangeMax() const;
  void SetPos(int position);
  int GetPos() const;
};

// Up-down control without buddy.
class VEK_PLATFORM_API CSpinButtonCtrl : public CWnd {
 public:
  void SetRange32(int lower, int upper);
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void GetRange32(int& lower, int& upper) const;
  int SetPos32(int position);  // returns the previous position
  int SetPos(int position) { return SetPos32(position); }
  int GetPos32() const;
  int GetPos() const { return GetPos32(); }
};

class VEK_PLATFORM_API CProgressCtrl : public CWnd {
 public:
  void SetRange32(int lower, int upper);
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void GetRange(int& lower, int& upper) const;
  int SetPos(int position);  // returns the previous position
  int GetPos() const;
};
