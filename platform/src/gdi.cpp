/*
 * Stands in for the drawing layer with plain colour values: a device context remembers its text
 * and background colours, a brush its one colour, and nothing is drawn. System colours come from a
 * fixed table.
 */
#include "platform/gdi.h"

#include "gdi_objects.h"

namespace {

// The colours of the system's standard scheme.
COLORREF StandardColour(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    default: return RGB(0, 0, 0);
  }
}

}  // namespace

COLORREF GetSysColor(int index) { return StandardColour(index); }

HBRUSH GetSysColorBrush(int index) {
  // Shared for the life of the process, so callers must not delete them. An index without a case
  // of its own gets the face brush.
  static HBRUSH__ window{StandardColour(COLOR_WINDOW)}, face{StandardColour(COLOR_BTNFACE)},
      text{StandardColour(COLOR_WINDOWTEXT)}, gray{StandardColour(COLOR_GRAYTEXT)};
  switch (index) {
    case COLOR_WINDOW: return &window;
    case COLOR_WINDOWTEXT: return &text;
    case COLOR_GRAYTEXT: return &gray;
    default: return &face;
  }
}

COLORREF CDC::SetTextColor(COLORREF colour) {
  COLORREF previous = m_hDC->textColour;
  m_hDC->textColour = colour;
  return previous;
}

COLORREF CDC::SetBkColor(COLORREF colour) {
  COLORREF previous = m_hDC->backColour;
  m_hDC->backColour = colour;
  return previous;
}

COLORREF CDC::GetTextColor() const { return m_hDC->textColour; }
COLORREF CDC::GetBkColor() const { return m_hDC->backColour; }

CBrush::~CBrush() { DeleteObject(); }

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
  // A CBrush owns at most one brush; the old one must be deleted before a new one is made.
  if (m_hObject) return FALSE;
  m_hObject = new HBRUSH__{colour};
  return TRUE;
}

BOOL CBrush::DeleteObject() {
  if (!m_hObject) return FALSE;
  delete m_hObject;
  // Cleared so that the destructor does not delete the brush a second time.
  m_hObject = nullptr;
  return TRUE;
}

namespace platform {
// A null brush reads as 0, which is black.
COLORREF BrushColour(HBRUSH brush) { return brush ? brush->colour : 0; }
}  // namespace platform
