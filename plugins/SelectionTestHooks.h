// What the test selection libraries tell the test program that loads them: each call of an
// export adds one to the program's counter and copies the current folder into the program's
// buffer. Both are found among the loading program's dynamic symbols; a program without them
// (any other loader) is simply not told.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <cstddef>

inline void NoteLibraryCall()
{
    if (auto* calls = static_cast<int*>(::dlsym(RTLD_DEFAULT, "g_SelectionLibraryCalls")))
        ++*calls;
    if (auto* folder = static_cast<char*>(::dlsym(RTLD_DEFAULT, "g_SelectionLibraryFolder"))) {
        if (!::getcwd(folder, 4096))
            folder[0] = '\0';
    }
}

#define SELECTION_EXPORT extern "C" __attribute__((visibility("default")))
