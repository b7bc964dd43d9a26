// Drawing, kept as data: a device context records the colours a window chose while it painted,
// a brush is a colour. Nothing is drawn.
#pragma once

#include "platform/types.h"

constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_GRAYTEXT = 17;

VEK_PLATFORM_API COLORREF GetSysColor(int index);
// The system's own brush of that colour; never deleted.
VEK_PLATFORM_API HBRUSH GetSysColorBrush(int index);

class VEK_PLATFORM_API CDC {
 public:
  explicit CDC(HDC dc) : m_hDC(dc) {}
  COLORREF SetTextColor(COLORREF colour);  // returns the previous colour
  COLORREF SetBkColor(COLORREF colour);
  COLORREF GetTextColor() const;
  COLORREF GetBkColor() const;

  HDC m_hDC;
};

class VEK_PLATFORM_API CBrush {
 public:
  CBrush() = default;
  ~CBrush();
  CBrush(const CBrush&) = delete;
  CBrush& operator=(const CBrush&) = delete;

  BOOL CreateSolidBrush(COLORREF colour);  // FALSE when the brush already holds one
  BOOL DeleteObject();
  HBRUSH GetSafeHandle() const { return m_hObject; }
  operator HBRUSH() const { return m_hObject; }  // NOLINT: implicit as in the class library

  HBRUSH m_hObject = nullptr;
};

namespace platform {
// The colour a brush paints with (0 for no brush).
VEK_PLATFORM_API COLORREF BrushColour(HBRUSH brush);
}  // namespace platform
