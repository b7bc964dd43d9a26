/*
 * Maps a window class name to two factories, one for the control's state and one for its class
 * library object. Both lookups search the same constant table; a name that is not in it gives no
 * state, but still a plain CWnd.
 */
#include "control_classes.h"

#include "platform/controls.h"

namespace platform {
namespace {

struct ControlClass {
  const wchar_t* name;
  std::unique_ptr<ControlState> (*newState)();
  std::unique_ptr<CWnd> (*newObject)();
};

// Gives each object type the same function signature, so the table can hold a plain pointer to
// each instantiation.
template <class Object>
std::unique_ptr<CWnd> NewObject() {
  return std::make_unique<Object>();
}

const ControlClass kClasses[] = {
    {WC_BUTTON, &NewButtonState, &NewObject<CButton>},
    {WC_STATIC, &NewStaticState, &NewObject<CStatic>},
    {WC_EDIT, &NewEditState, &NewObject<CEdit>},
    {WC_COMBOBOX, &NewComboState, &NewObject<CComboBox>},
    {WC_LISTVIEW, &NewListState, &NewObject<CListCtrl>},
    {WC_TABCONTROL, &NewTabState, &NewObject<CTabCtrl>},
    {TRACKBAR_CLASS, &NewTrackbarState, &NewObject<CSliderCtrl>},
    {UPDOWN_CLASS, &NewUpDownState, &NewObject<CSpinButtonCtrl>},
    {PROGRESS_CLASS, &NewProgressState, &NewObject<CProgressCtrl>},
};

const ControlClass* Find(const std::wstring& className) {
  // The comparison is exact, so a name in another letter case is not found.
  for (const auto& entry : kClasses)
    if (className == entry.name) return &entry;
  return nullptr;
}

}  // namespace

std::unique_ptr<ControlState> NewControlState(const std::wstring& className) {
  const ControlClass* entry = Find(className);
  return entry ? entry->newState() : nullptr;
}

std::unique_ptr<CWnd> NewSystemObject(const std::wstring& className) {
  const ControlClass* entry = Find(className);
  return entry ? entry->newObject() : std::make_unique<CWnd>();
}

}  // namespace platform
