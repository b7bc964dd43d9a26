// Property sheets, embedded as a child of a dialog: pages added in order, each page's window
// created on its first activation (OnInitDialog, then OnSetActive), and a page change refused
// by the left page's OnKillActive.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"

class CPropertySheet;

class VEK_PLATFORM_API CPropertyPage : public CDialog {
 public:
  // The tab shows the string captionId, or without one the template's caption.
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);

  virtual BOOL OnSetActive();   // TRUE
  virtual BOOL OnKillActive();  // the data exchange from the controls; FALSE when it fails

 private:
  friend class CPropertySheet;
  BOOL CreatePage(HWND sheet, POINT position);
  CString TabText() const;

  UINT m_captionId;
};

class VEK_PLATFORM_API CPropertySheet : public CWnd {
 public:
  explicit CPropertySheet(UINT captionId = 0, CWnd* parent = nullptr, UINT selectPage = 0);

  void AddPage(CPropertyPage* page);
  void RemovePage(int index);
  void RemovePage(CPropertyPage* page);
  int GetPageCount() const;
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(const CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  // Runs the active page's OnKillActive first; FALSE (and the old page kept) when it refuses.
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page);
  // The sheet's tab control (PSM_GETTABCONTROL); nullptr when the sheet answers none.
  CTabCtrl* GetTabControl() const;

  // The sheet's window as a child of the parent; its OnInitDialog runs inside.
  virtual BOOL Create(CWnd* parent = nullptr, DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0);
  // The framework's: the tab control with one tab per page, then the start page activated.
  virtual BOOL OnInitDialog();

  CString m_strCaption;
  CWnd* m_pParentWnd;

 protected:
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  DECLARE_MESSAGE_MAP()

 private:
  void Activate(int index);
  bool ActivePageLets();

  std::vector<CPropertyPage*> pages_;
  int active_ = -1;
  int start_;
  HWND tab_ = nullptr;
};
