// Message maps: a static table per class that routes messages, commands and notifications to
// member functions, searched from the object's own class up to CCmdTarget.
//
//   class CMyDialog : public CDialog { ... void OnRecord(); DECLARE_MESSAGE_MAP() };
//   BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//     ON_BN_CLICKED(1075, OnRecord)
//   END_MESSAGE_MAP()
#pragma once

#include "platform/commctrl.h"
#include "platform/geometry.h"
#include "platform/messages.h"
#include "platform/types.h"

// Turns message handlers written as ordinary member functions into rows of a static table that can
// be searched at run time. The mapping macros build one row per handler and pick a wrapper
// template whose instance has the common MessageHandler signature. When the row's handler is
// called, the wrapper casts the target back to the handler's class, unpacks wParam and lParam and
// makes the call. Each map also names its base class's map, so a search can go on from derived to
// base.
class CCmdTarget;
class CDC;

namespace platform {

using MessageHandler = LRESULT (*)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);

// The macros below set firstId and lastId to the same id, so each of their rows serves a single
// control. Because message 0 ends the table, no row can map message 0.
struct MessageMapEntry {
  UINT message;           // 0 ends the table
  UINT code;              // WM_COMMAND: notification code; WM_NOTIFY: the NMHDR code
  UINT firstId, lastId;   // WM_COMMAND, WM_NOTIFY: the control ids the entry serves
  MessageHandler handler;
};

struct MessageMap {
  const MessageMap* (*base)();  // nullptr for CCmdTarget
  const MessageMapEntry* entries;
};

// The message a control's WM_CTLCOLOR becomes when the parent reflects it to the control:
// wParam the device context, lParam the control type (CTLCOLOR_STATIC...).
constexpr UINT WM_REFLECT_CTLCOLOR = 0x2019;

// The entry for the message (and for WM_COMMAND / WM_NOTIFY its code and control id), or nullptr.
VEK_PLATFORM_API const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id);

// Left undefined, so a handler that is not a plain non-const member function fails to compile.
template <class>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
  using type = C;
};
// Gives the class that declares the member, not the one naming it: if CMyDialog only inherits
// OnDestroy from CWnd, &CMyDialog::OnDestroy yields CWnd, and the cast still fits.
template <auto F>
using ClassOf = typename MemberOf<decltype(F)>::type;

// The static_cast is unchecked: target must really be an object of the handler's class, which
// holds when the row came from that object's own map chain.
template <auto F>
LRESULT CallVoid(CCmdTarget& target, WPARAM, LPARAM) {
  (static_cast<ClassOf<F>&>(target).*F)();
  return 0;
}
template <auto F>
LRESULT CallNotify(CCmdTarget& target, WPARAM, LPARAM l) {
  // Starts at 0 so that a handler that never writes its result still returns a defined value.
  LRESULT result = 0;
  (static_cast<ClassOf<F>&>(target).*F)(reinterpret_cast<NMHDR*>(l), &result);
  return result;
}
template <auto F>
LRESULT CallMessage(CCmdTarget& target, WPARAM w, LPARAM l) {
  return (static_cast<ClassOf<F>&>(target).*F)(w, l);
}
template <auto F>
LRESULT CallEnable(CCmdTarget& target, WPARAM w, LPARAM) {
  (static_cast<ClassOf<F>&>(target).*F)(static_cast<BOOL>(w));
  return 0;
}
// The coordinates are signed 16-bit halves of lParam: 0x0005FFFE gives x = -2, y = 5.
template <auto F>
LRESULT CallMouse(CCmdTarget& target, WPARAM w, LPARAM l) {
  (static_cast<ClassOf<F>&>(target).*F)(static_cast<UINT>(w), CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l)));
  return 0;
}
template <auto F>
LRESULT CallHelp(CCmdTarget& target, WPARAM, LPARAM l) {
  return (static_cast<ClassOf<F>&>(target).*F)(reinterpret_cast<HELPINFO*>(l));
}
VEK_PLATFORM_API LRESULT CallCtlColor(CCmdTarget& target, WPARAM w, LPARAM l,
                                      HBRUSH (*call)(CCmdTarget&, CDC*, UINT));
template <auto F>
LRESULT CallCtlColorReflect(CCmdTarget& target, WPARAM w, LPARAM l) {
  // The lambda captures nothing, since F is a template argument, and so converts to the plain
  // function pointer CallCtlColor takes.
  return CallCtlColor(target, w, l, [](CCmdTarget& t, CDC* dc, UINT type) {
    return (static_cast<ClassOf<F>&>(t).*F)(dc, type);
  });
}

}  // namespace platform

// Leaves the class in its protected section, so members declared after it need their own access
// specifier.
#define DECLARE_MESSAGE_MAP()                                  \
 protected:                                                    \
  static const platform::MessageMap* GetThisMessageMap();      \
  const platform::MessageMap* GetMessageMap() const override;

// Leaves the entries array open for the rows, so END_MESSAGE_MAP must follow. Rows sit inside a
// member function, which lets them name private handlers.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
  const platform::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const platform::MessageMap* theClass::GetThisMessageMap() {                               \
    using ThisClass [[maybe_unused]] = theClass;                                            \
    using TheBaseClass = baseClass;                                                         \
    static const platform::MessageMapEntry entries[] = {
// Adds the row with message 0 that stops the search. The base is stored as a function, so its map
// is only fetched when called.
#define END_MESSAGE_MAP()                                                          \
  {0, 0, 0, 0, nullptr}};                                                          \
  static const platform::MessageMap map{&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                                     \
  }

// Notification codes can be negative, which braces would reject as narrowing; -2 becomes
// 0xFFFFFFFE.
#define VEK_ID(id) static_cast<UINT>(id)
#define ON_COMMAND(id, fn) {WM_COMMAND, 0, VEK_ID(id), VEK_ID(id), &platform::CallVoid<&ThisClass::fn>},
#define ON_CONTROL(code, id, fn) {WM_COMMAND, VEK_ID(code), VEK_ID(id), VEK_ID(id), &platform::CallVoid<&ThisClass::fn>},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_SELENDCANCEL(id, fn) ON_CONTROL(CBN_SELENDCANCEL, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_NOTIFY(code, id, fn) {WM_NOTIFY, VEK_ID(code), VEK_ID(id), VEK_ID(id), &platform::CallNotify<&ThisClass::fn>},
// The row's code and ids stay 0, as only WM_COMMAND and WM_NOTIFY rows use them.
#define ON_MESSAGE(message, fn) {VEK_ID(message), 0, 0, 0, &platform::CallMessage<&ThisClass::fn>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, &platform::CallVoid<&ThisClass::OnDestroy>},
#define ON_WM_CANCELMODE() {WM_CANCELMODE, 0, 0, 0, &platform::CallVoid<&ThisClass::OnCancelMode>},
#define ON_WM_ENABLE() {WM_ENABLE, 0, 0, 0, &platform::CallEnable<&ThisClass::OnEnable>},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, &platform::CallMouse<&ThisClass::OnLButtonDown>},
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, 0, &platform::CallMouse<&ThisClass::OnLButtonUp>},
#define ON_WM_HELPINFO() {WM_HELP, 0, 0, 0, &platform::CallHelp<&ThisClass::OnHelpInfo>},
#define ON_WM_CTLCOLOR_REFLECT() \
  {platform::WM_REFLECT_CTLCOLOR, 0, 0, 0, &platform::CallCtlColorReflect<&ThisClass::CtlColor>},
