// Clipboard formats. A program registers a format by name and gets the system's id for it; every
// registration of the same name (letter case aside) in any running instance answers the same id,
// so that data copied in one instance can be pasted in another. Registered ids lie in
// 0xC000-0xFFFF; 0 means the name could not be registered.
#pragma once

#include "platform/core/Types.h"

UINT RegisterClipboardFormat(const char* name);
