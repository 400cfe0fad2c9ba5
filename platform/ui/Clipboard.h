// Clipboard formats. A program registers a format by name and gets the system's id for it; every
// registration of the same name (letter case aside) answers the same id, so that data copied
// under the name is found again under it. Registered ids lie in 0xC000-0xFFFF; 0 means the name
// could not be registered. The headless system keeps its table for the process; the window
// system's clipboard, shared by every running instance, answers for all of them.
#pragma once

#include "platform/core/Types.h"

UINT RegisterClipboardFormat(const char* name);
