// Dialogs made from templates of the current resource module: modal (DoModal, ended by
// EndDialog once control returns to its loop) and modeless (Create, ShowWindow, DestroyWindow),
// with data exchange between members and controls.
#pragma once

#include "platform/wnd.h"

class VEK_PLATFORM_API CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate);
  // The control the next exchange uses; a failure puts the focus on it.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Ends the exchange: the focus goes to the prepared control and UpdateData answers FALSE.
  [[noreturn]] void Fail();

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;

 private:
  HWND last_ = nullptr;
};

// An int shown as decimal text; reading a text that is not an integer shows the class library's
// message box and fails the exchange.
VEK_PLATFORM_API void DDX_Text(CDataExchange* dx, int id, int& value);
VEK_PLATFORM_API void DDX_Text(CDataExchange* dx, int id, CString& value);
// Attaches the object to the control on the first exchange.
VEK_PLATFORM_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);

class VEK_PLATFORM_API CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);

  // Modeless: the window of the template, hidden unless the template's style shows it.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Modal: runs the dialog's loop, asking the desktop for the user's steps, until EndDialog;
  // returns the value given to EndDialog, -1 when the template cannot be found.
  virtual INT_PTR DoModal();
  // Marks the dialog; its loop ends when control returns to it.
  void EndDialog(int result);

  virtual BOOL OnInitDialog();  // TRUE: the system puts the focus on the first tab stop
  virtual void OnOK();          // UpdateData(TRUE), then EndDialog(IDOK)
  virtual void OnCancel();      // EndDialog(IDCANCEL)
  virtual void DoDataExchange(CDataExchange* dx);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  void GotoDlgCtrl(CWnd* control);
  void SetDefID(UINT id);
  DWORD GetDefID() const;  // DC_HASDEFID in the high word, the id in the low word

  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Builds the window of the template (and its controls) and initialises it; position in the
  // parent's client coordinates for a child, on the screen for a top-level dialog.
  BOOL CreateFromTemplate(UINT templateId, HWND parent, DWORD childStyle, POINT position);
  bool IsModalRunning() const { return m_bContinueModal; }

  DECLARE_MESSAGE_MAP()

 private:
  void RunModalLoop();
  void CancelWithoutUser();
  void SetDefaultFocus();

  bool m_bContinueModal = false;
  bool m_bFocusDefault = false;
  int m_nModalResult = -1;
  int m_defId = 0;
};

namespace platform {
// What the dialog manager does with keys and the close box of the dialog that holds the window,
// when that dialog is shown and enabled. Enter: the focused push button, else the default button
// when it is shown and enabled (IDOK when the dialog has no such button). Escape and close box:
// IDCANCEL unless the Cancel button is disabled. Each returns false when nothing happened.
VEK_PLATFORM_API bool PressEnterIn(HWND dialog);
VEK_PLATFORM_API bool PressEscapeIn(HWND dialog);
VEK_PLATFORM_API bool PressCloseBoxOf(HWND dialog);
}  // namespace platform
