// The folder under which the makers' selection libraries are installed, one folder per maker.
// The application finds it once at start-up (beside the program, or one or two folders above)
// and enters it here; tests enter a folder of their own. Read on the user-interface thread only.
#pragma once

#include "platform/core/CString.h"

// Stores the folder; a '/' is added at the end when it lacks one. An empty text clears it.
void SetSelectionFolder(const CString& folder);
// The folder with its trailing '/'; empty until one was entered.
const CString& GetSelectionFolder();
