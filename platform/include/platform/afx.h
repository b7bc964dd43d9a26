// Everything of the platform stand-in that plug-in code uses.
#pragma once

#include "platform/codepage.h"
#include "platform/cstring.h"
#include "platform/desktop.h"
#include "platform/module.h"
#include "platform/msgbox.h"
#include "platform/resources.h"
#include "platform/types.h"
