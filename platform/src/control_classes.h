// The system's window classes: the state a control of a class keeps and the class library
// object the system hands out for a window of that class.
#pragma once

#include <memory>
#include <string>

#include "window_record.h"

namespace platform {

std::unique_ptr<ControlState> NewControlState(const std::wstring& className);
std::unique_ptr<CWnd> NewSystemObject(const std::wstring& className);

// Per class, in the file of the control.
std::unique_ptr<ControlState> NewButtonState();
std::unique_ptr<ControlState> NewStaticState();
std::unique_ptr<ControlState> NewEditState();
std::unique_ptr<ControlState> NewComboState();
std::unique_ptr<ControlState> NewListState();
std::unique_ptr<ControlState> NewTabState();
std::unique_ptr<ControlState> NewTrackbarState();
std::unique_ptr<ControlState> NewUpDownState();
std::unique_ptr<ControlState> NewProgressState();

}  // namespace platform
