// Everything of the platform stand-in that plug-in code uses.
#pragma once

#include "platform/codepage.h"
#include "platform/commctrl.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/desktop.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/geometry.h"
#include "platform/htmlhelp.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/msgbox.h"
#include "platform/msgmap.h"
#include "platform/resources.h"
#include "platform/types.h"
#include "platform/wnd.h"
