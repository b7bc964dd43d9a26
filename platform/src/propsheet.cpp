/*
 * Runs a tabbed property sheet over a list of page pointers and a tab control whose items follow
 * the same order. Until the window exists, start_ holds the wanted page; Create sizes the sheet to
 * its largest page and sends WM_INITDIALOG, which builds the tabs and opens that page. From then
 * on active_ holds the current index, and Activate switches pages, creating a page's window when
 * it is first needed. Activate does not ask the old page for leave, so callers that must respect a
 * refusal call ActivePageLets first.
 */
#include "platform/propsheet.h"

#include <algorithm>

#include "platform/desktop.h"
#include "platform/module.h"
#include "platform/resources.h"
#include "window_record.h"

namespace platform {
namespace {

bool tabControlMissing = false;

// Layout of a sheet, in pixels: the tab control inside a margin, the pages inside its tabs.
constexpr LONG kMargin = 7;
constexpr LONG kTabHeight = 21;
constexpr LONG kPageInset = 4;
constexpr int kTabControlId = 0x3020;

// An unknown template counts as zero size, so it adds nothing to the maximum that Create computes.
CSize PageSize(UINT templateId) {
  const DialogTemplate* page = FindDialogTemplate(AfxGetResourceHandle(), templateId);
  return page ? DialogUnitsToPixels(0, 0, page->cx, page->cy).Size() : CSize();
}

}  // namespace

void SimulateMissingTabControl(bool missing) { tabControlMissing = missing; }

}  // namespace platform

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), m_captionId(captionId) {}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

// Moves the controls' values into the page's data; when that fails, the FALSE result keeps the
// user on this page.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::CreatePage(HWND sheet, POINT position) {
  return CreateFromTemplate(m_nIDTemplate, sheet, WS_CHILD, position);
}

CString CPropertyPage::TabText() const {
  CString text;
  // A caption id that is zero or cannot be loaded falls through to the template's own caption, and
  // then to an empty string.
  if (m_captionId && text.LoadString(m_captionId)) return text;
  const platform::DialogTemplate* page = platform::FindDialogTemplate(AfxGetResourceHandle(), m_nIDTemplate);
  return page && page->caption ? CString(page->caption) : CString();
}

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_pParentWnd(parent), start_(static_cast<int>(selectPage)) {
  if (captionId) m_strCaption.LoadString(captionId);
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  pages_.push_back(page);
  // Before the sheet is initialised there is no tab control; OnInitDialog later adds tabs for the
  // pages already in the list.
  if (IsWindow(tab_)) static_cast<CTabCtrl*>(FromHandle(tab_))->InsertItem(GetPageCount() - 1, page->TabText());
}

// Takes the page out of the sheet without asking it and without deleting the object, which the
// sheet does not own.
void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  CPropertyPage* page = pages_[static_cast<std::size_t>(index)];
  pages_.erase(pages_.begin() + index);
  if (!m_hWnd) {
    // Keeps the same page selected: removing page 1 while start_ is 3 makes it 2.
    if (start_ > index) --start_;
    return;
  }
  if (IsWindow(tab_)) static_cast<CTabCtrl*>(FromHandle(tab_))->DeleteItem(index);
  if (page->m_hWnd) page->DestroyWindow();
  if (index == active_) {
    // No page counts as active until Activate succeeds, which covers both an empty sheet and a
    // replacement whose window cannot be created. Removing the last of three pages, index 2,
    // activates min(2, 1) = 1.
    active_ = -1;
    if (!pages_.empty()) Activate(std::min(index, GetPageCount() - 1));
  } else if (index < active_) {
    // The active page has only moved down a slot, so the tab selection follows it without a new
    // OnSetActive call.
    --active_;
    if (IsWindow(tab_)) static_cast<CTabCtrl*>(FromHandle(tab_))->SetCurSel(active_);
  }
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

int CPropertySheet::GetPageCount() const { return static_cast<int>(pages_.size()); }

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

// Gives -1 for a page that is not in the sheet, which the index overloads of RemovePage and
// SetActivePage then reject by their range checks.
int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  auto found = std::find(pages_.begin(), pages_.end(), page);
  return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

int CPropertySheet::GetActiveIndex() const { return m_hWnd ? active_ : start_; }

// This is more than a question: OnKillActive stores the page's data as it decides. With no active
// page there is nobody to refuse.
bool CPropertySheet::ActivePageLets() { return active_ < 0 || GetActivePage()->OnKillActive(); }

BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return FALSE;
  if (!m_hWnd) {
    start_ = index;
    return TRUE;
  }
  // Choosing the current page again succeeds without running its OnKillActive.
  if (index == active_) return TRUE;
  if (!ActivePageLets()) return FALSE;
  Activate(index);
  return TRUE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

// Asks through a message instead of reading tab_, so the simulated missing tab control takes
// effect here too.
CTabCtrl* CPropertySheet::GetTabControl() const {
  HWND tab = reinterpret_cast<HWND>(::SendMessage(m_hWnd, PSM_GETTABCONTROL));
  return static_cast<CTabCtrl*>(FromHandle(tab));
}

void CPropertySheet::Activate(int index) {
  CPropertyPage* page = GetPage(index);
  CPropertyPage* left = GetActivePage();
  // Creation comes before any other change, so on failure the old page stays visible and active.
  // The position works out at 7 + 4 = 11 across and 7 + 21 + 4 = 32 down.
  if (!page->m_hWnd &&
      !page->CreatePage(m_hWnd, {platform::kMargin + platform::kPageInset,
                                 platform::kMargin + platform::kTabHeight + platform::kPageInset}))
    return;
  if (left && left != page && left->m_hWnd) left->ShowWindow(SW_HIDE);
  // Set ahead of OnSetActive, so a page that asks for the active index there already gets its own.
  active_ = index;
  if (IsWindow(tab_)) static_cast<CTabCtrl*>(FromHandle(tab_))->SetCurSel(index);
  page->OnSetActive();
  if (page->m_hWnd) page->ShowWindow(SW_SHOWNORMAL);
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
  if (m_hWnd) return FALSE;
  if (parent) m_pParentWnd = parent;
  CSize pages;
  for (const CPropertyPage* page : pages_) {
    CSize size = platform::PageSize(page->m_nIDTemplate);
    pages = CSize(std::max(pages.cx, size.cx), std::max(pages.cy, size.cy));
  }
  // Margin and inset count on both sides, the tab strip once: a largest page of 200 by 100 gives a
  // sheet of 222 by 143.
  CSize size(pages.cx + 2 * (platform::kMargin + platform::kPageInset),
             pages.cy + 2 * (platform::kMargin + platform::kPageInset) + platform::kTabHeight);
  HWND window = platform::CreateWindowRecord(L"PropertySheet", m_strCaption.Str(), style, exStyle,
                                             CRect(CPoint(), size), m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, 0);
  // The object and the record must be joined before WM_INITDIALOG is sent, because OnInitDialog
  // uses m_hWnd as the parent of the tab control.
  window->attached = this;
  m_hWnd = window;
  m_bOwnsWindow = true;
  SendMessage(WM_INITDIALOG);
  // Tests the local handle because destroying the sheet during initialisation clears m_hWnd;
  // Create then returns FALSE.
  return IsWindow(window);
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CPropertySheet::OnInitDialog() {
  CRect client;
  GetClientRect(&client);
  tab_ = platform::CreateWindowRecord(
      WC_TABCONTROL, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
      CRect(platform::kMargin, platform::kMargin, client.right - platform::kMargin, client.bottom - platform::kMargin),
      m_hWnd, platform::kTabControlId);
  auto* tab = static_cast<CTabCtrl*>(FromHandle(tab_));
  for (int i = 0; i < GetPageCount(); ++i) tab->InsertItem(i, GetPage(i)->TabText());
  // A start page of 5 in a three-page sheet opens page 2, and a negative one opens page 0. The
  // count check is required, as std::clamp is undefined when its upper bound is below its lower
  // one.
  if (GetPageCount() > 0) Activate(std::clamp(start_, 0, GetPageCount() - 1));
  return TRUE;
}

// The sheet's own behaviour: it names its tab control, and a click on a tab changes the page
// unless the active page refuses to be left.
LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PSM_GETTABCONTROL) return platform::tabControlMissing ? 0 : reinterpret_cast<LRESULT>(tab_);
  if (message == WM_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // TRUE forbids the change. Since the page has its say here, the TCN_SELCHANGE branch activates
    // the new tab without asking again.
    if (header->hwndFrom == tab_ && header->code == TCN_SELCHANGING) return ActivePageLets() ? FALSE : TRUE;
    if (header->hwndFrom == tab_ && header->code == TCN_SELCHANGE) {
      Activate(static_cast<CTabCtrl*>(FromHandle(tab_))->GetCurSel());
      return 0;
    }
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
