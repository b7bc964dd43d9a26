/*
 * Builds dialogs from templates, runs them modally and moves data between controls and variables.
 * DoModal and Create both go through CreateFromTemplate, which makes the window and its controls
 * and then sends WM_INITDIALOG. RunModalLoop alternates posted messages, painting and one driver
 * step until EndDialog clears m_bContinueModal, after which DoModal destroys the window. Enter,
 * Escape and the close box end up as WM_COMMAND, so handlers such as OnOK and OnCancel decide the
 * outcome. UpdateData runs DoDataExchange in either direction and turns a thrown
 * DataExchangeFailure into FALSE.
 */
#include "platform/dialog.h"

#include <cstdio>

#include "message_loop.h"
#include "platform/commctrl.h"
#include "platform/desktop.h"
#include "platform/module.h"
#include "platform/msgbox.h"
#include "platform/resources.h"
#include "window_record.h"

namespace platform {
namespace {

// Where a top-level dialog appears on the screen.
constexpr POINT kDialogPosition{100, 100};

bool IsPushButton(HWND window) {
  // BS_PUSHBUTTON and BS_DEFPUSHBUTTON are the two lowest button types, so the comparison accepts
  // both and rejects check boxes, radio buttons and the rest.
  return window->className == WC_BUTTON && (window->style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
}

// The first control a Tab would reach: shown, enabled, with WS_TABSTOP, looking into children
// that hold controls of their own (an embedded property sheet and its pages).
HWND FirstTabStop(HWND parent) {
  for (HWND child : parent->children) {
    if (!child->Visible() || !child->Enabled()) continue;
    // Controls inside a container come before the container itself, which is taken only if it has
    // WS_TABSTOP and nothing within it qualifies.
    if (child->exStyle & WS_EX_CONTROLPARENT)
      if (HWND inner = FirstTabStop(child)) return inner;
    if (child->style & WS_TABSTOP) return child;
  }
  return nullptr;
}

// Leaves defaultId as the caller set it unless the template has a default push button; with
// several, the last one wins.
void CreateControls(HWND dialog, const DialogTemplate& dialogTemplate, int& defaultId) {
  for (const ControlTemplate& control : dialogTemplate.controls) {
    DWORD style = control.style | WS_CHILD;
    if (control.visible) style |= WS_VISIBLE;
    if (!control.enabled) style |= WS_DISABLED;
    HWND window = CreateWindowRecord(control.windowClass, control.text ? control.text : L"", style, 0,
                                     DialogUnitsToPixels(control.x, control.y, control.cx, control.cy), dialog,
                                     control.id);
    if (IsPushButton(window) && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) defaultId = control.id;
  }
}

// A dialog without an IDCANCEL control may still be cancelled; only a disabled one blocks it.
bool CancelAllowed(HWND dialog) {
  HWND cancel = FindDescendant(dialog, IDCANCEL);
  return !cancel || cancel->Enabled();
}

void SendCommand(HWND dialog, int id, HWND control) {
  ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(BN_CLICKED)),
                reinterpret_cast<LPARAM>(control));
}

// Thrown by CDataExchange::Fail and caught in UpdateData, so a bad field skips the rest of
// DoDataExchange.
struct DataExchangeFailure {};

const wchar_t kParseIntMessage[] = L"Please enter an integer.";

// Accepts blanks around an optionally signed decimal number and nothing else: " -12 " gives -12,
// while "12 3" and "" fail. On failure value is left alone.
bool ParseInt(const std::wstring& text, int& value) {
  std::size_t i = 0, n = text.size();
  auto blank = [&](std::size_t k) { return k < n && (text[k] == L' ' || text[k] == L'\t'); };
  while (blank(i)) ++i;
  bool negative = i < n && text[i] == L'-';
  if (i < n && (text[i] == L'-' || text[i] == L'+')) ++i;
  long long magnitude = 0;
  std::size_t digits = 0;
  for (; i < n && text[i] >= L'0' && text[i] <= L'9'; ++i, ++digits) {
    magnitude = magnitude * 10 + (text[i] - L'0');
    // Checked at every digit, so a long input cannot overflow the long long. The limit is one
    // above the largest int because "-2147483648" is valid; without the minus sign that number is
    // turned down below.
    if (magnitude > 2147483648LL) return false;
  }
  while (blank(i)) ++i;
  if (digits == 0 || i != n) return false;
  long long result = negative ? -magnitude : magnitude;
  if (result > 2147483647LL) return false;
  value = static_cast<int>(result);
  return true;
}

}  // namespace

bool PressEnterIn(HWND dialog) {
  if (!IsWindow(dialog) || !IsUsable(dialog)) return false;
  HWND focus = FocusWindow();
  // A focused push button takes Enter for itself, ahead of the dialog's default button.
  if (focus && IsWithin(focus, dialog) && IsPushButton(focus) && IsUsable(focus)) {
    CommandParent(focus, BN_CLICKED);
    return true;
  }
  LRESULT defId = ::SendMessage(dialog, DM_GETDEFID);
  // The answer carries the id in its low word and DC_HASDEFID in its high word; without that mark,
  // Enter means IDOK.
  int id = HIWORD(static_cast<std::uintptr_t>(defId)) == DC_HASDEFID ? LOWORD(static_cast<std::uintptr_t>(defId)) : IDOK;
  HWND button = FindDescendant(dialog, id);
  // A default button that cannot be used swallows Enter. If no control has the id, the command is
  // still sent, with a null control.
  if (button && !IsUsable(button)) return false;
  SendCommand(dialog, id, button);
  return true;
}

bool PressEscapeIn(HWND dialog) {
  if (!IsWindow(dialog) || !IsUsable(dialog) || !CancelAllowed(dialog)) return false;
  SendCommand(dialog, IDCANCEL, FindDescendant(dialog, IDCANCEL));
  return true;
}

bool PressCloseBoxOf(HWND dialog) {
  if (!IsWindow(dialog) || !IsUsable(dialog) || !CancelAllowed(dialog)) return false;
  ::SendMessage(dialog, WM_CLOSE);
  return true;
}

}  // namespace platform

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
  // Remembered so that Fail can put the focus on the control whose data was rejected.
  last_ = platform::FindChild(m_pDlgWnd ? m_pDlgWnd->m_hWnd : nullptr, id);
  return last_;
}

HWND CDataExchange::PrepareEditCtrl(int id) { return PrepareCtrl(id); }

void CDataExchange::Fail() {
  if (IsWindow(last_)) platform::MoveFocus(last_);
  throw platform::DataExchangeFailure{};
}

// The variable is written only after a successful parse, so it keeps its old value when the user
// typed something else. Fail does not return.
void DDX_Text(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!control) return;
  if (!dx->m_bSaveAndValidate) {
    if (platform::SetTextOf(control, std::to_wstring(value))) platform::MarkInvalid(control);
    return;
  }
  int read = 0;
  if (!platform::ParseInt(control->text, read)) {
    AfxMessageBox(platform::kParseIntMessage, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
  value = read;
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!control) return;
  if (dx->m_bSaveAndValidate) {
    value = control->text;
    return;
  }
  if (platform::SetTextOf(control, value.Str())) platform::MarkInvalid(control);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // Data exchange runs many times in a dialog's life, but a control object is attached only once.
  if (!control.m_hWnd) control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

// Returns FALSE when the object already has a window or the template is missing, and also when the
// init handler destroys the new window.
BOOL CDialog::CreateFromTemplate(UINT templateId, HWND parent, DWORD childStyle, POINT position) {
  const platform::DialogTemplate* dialogTemplate = platform::FindDialogTemplate(AfxGetResourceHandle(), templateId);
  if (!dialogTemplate || m_hWnd) return FALSE;
  CRect size = platform::DialogUnitsToPixels(0, 0, dialogTemplate->cx, dialogTemplate->cy);
  DWORD style = dialogTemplate->style | childStyle;
  HWND window = platform::CreateWindowRecord(L"Dialog", dialogTemplate->caption ? dialogTemplate->caption : L"",
                                             style, 0, CRect(position, size.Size()), parent, 0);
  // The object and window are linked, and the controls created, before WM_INITDIALOG is sent,
  // because OnInitDialog already exchanges data with those controls.
  window->attached = this;
  m_hWnd = window;
  m_bOwnsWindow = true;
  m_defId = IDOK;
  platform::CreateControls(window, *dialogTemplate, m_defId);
  // A nonzero answer asks for the default focus; a handler that has placed the focus itself
  // returns zero.
  m_bFocusDefault = SendMessage(WM_INITDIALOG) != 0;
  return IsWindow(window);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = templateId;
  if (parent) m_pParentWnd = parent;
  CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  if (!CreateFromTemplate(templateId, owner ? owner->m_hWnd : nullptr, 0, platform::kDialogPosition)) return FALSE;
  SetDefaultFocus();
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  // Checked before anything changes, so a refused call disturbs neither the capture nor the focus.
  if (m_hWnd || !platform::FindDialogTemplate(AfxGetResourceHandle(), m_nIDTemplate)) return -1;
  CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  platform::CancelMouseCapture();
  HWND previousFocus = platform::FocusWindow();
  // Set before the window is created, because the init handler may already call EndDialog. The
  // dialog is then not shown, the loop does not run, and the driver gets ModalDialogClosing
  // without ModalDialogOpened.
  m_bContinueModal = true;
  m_nModalResult = -1;
  {
    platform::ModalLoopScope loop;
    if (!CreateFromTemplate(m_nIDTemplate, owner ? owner->m_hWnd : nullptr, 0, platform::kDialogPosition)) {
      m_bContinueModal = false;
      return -1;
    }
    if (m_bContinueModal) {
      ShowWindow(SW_SHOWNORMAL);
      SetDefaultFocus();
      if (platform::DesktopDriver* driver = platform::InstalledDesktopDriver()) driver->ModalDialogOpened(*this);
    }
    RunModalLoop();
    // The last messages may have changed controls; this brings them up to date before the driver
    // sees the closing dialog, whose window still exists.
    platform::PaintInvalidWindows();
    if (platform::DesktopDriver* driver = platform::InstalledDesktopDriver())
      driver->ModalDialogClosing(*this, m_nModalResult);
  }
  DestroyWindow();
  // The window that had the focus may have been destroyed while the dialog ran.
  if (IsWindow(previousFocus)) platform::MoveFocus(previousFocus);
  return m_nModalResult;
}

void CDialog::RunModalLoop() {
  while (m_bContinueModal) {
    // Delivery stops as soon as a message ends the dialog; what is left in the queue waits for the
    // next loop.
    platform::DeliverPosted([this] { return m_bContinueModal; });
    if (!m_bContinueModal) break;
    platform::PaintInvalidWindows();
    platform::DesktopDriver* driver = platform::InstalledDesktopDriver();
    // Without a driver, or when it has no step to take, nothing could end the dialog, so it is
    // cancelled instead of looping forever.
    if (!driver || !driver->TakeModalStep(*this)) CancelWithoutUser();
  }
}

void CDialog::CancelWithoutUser() {
  CString caption;
  GetWindowText(caption);
  std::fprintf(stderr, "[dialog] %s: no user step, cancelled\n", platform::WideToAnsi(caption.Str()).c_str());
  SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  // An overridden cancel handler may keep the dialog open; ending it here guarantees that the loop
  // stops.
  if (m_bContinueModal) EndDialog(IDCANCEL);
}

// Only records the result and stops the loop, so a handler can call it while its window is still
// in use.
void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  m_bContinueModal = false;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

void CDialog::SetDefaultFocus() {
  if (!m_bFocusDefault || !IsWindowVisible()) return;
  if (HWND first = platform::FirstTabStop(m_hWnd)) platform::MoveFocus(first);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A rejected field keeps the dialog open for the user to correct.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (const platform::DataExchangeFailure&) {
    return FALSE;
  }
  return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control) control->SetFocus();
}

void CDialog::SetDefID(UINT id) { m_defId = static_cast<int>(id); }

DWORD CDialog::GetDefID() const { return MAKELONG(static_cast<WORD>(m_defId), DC_HASDEFID); }

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case DM_GETDEFID:
      return static_cast<LRESULT>(GetDefID());
    case DM_SETDEFID:
      SetDefID(static_cast<UINT>(wParam));
      return TRUE;
    case WM_CLOSE:
      // The close message does not destroy the window; it becomes an IDCANCEL command. The check
      // is repeated here because WM_CLOSE need not come through PressCloseBoxOf.
      if (platform::CancelAllowed(m_hWnd)) platform::SendCommand(m_hWnd, IDCANCEL, platform::FindDescendant(m_hWnd, IDCANCEL));
      return 0;
    default:
      return CWnd::DefWindowProc(message, wParam, lParam);
  }
}
