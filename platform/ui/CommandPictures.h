// The pictures of commands, for toolbar buttons and menu items: the name of the desktop icon
// theme's picture for the command (so that standard commands look native), and a drawing of our
// own, used when the theme has none. The program installs one source that answers for every
// command; the desktop shell asks it when it builds buttons and menus.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <functional>

class CDC;

struct CommandPicture {
    CString m_ThemeName; // freedesktop icon name, e.g. "document-open"; empty for none
    // Draws the picture into the square (0, 0)-(size, size) of the device context, on a
    // transparent ground; null when there is no drawing of our own.
    std::function<void(CDC& dc, int size)> m_Draw;
};

// Answers true and fills the picture when the command has one.
using CommandPictureSource = std::function<bool(UINT id, CommandPicture& picture)>;

// Installs the program's source (an empty one takes it out again).
void SetCommandPictureSource(CommandPictureSource source);
// The command's picture from the installed source; false when there is none.
bool FindCommandPicture(UINT id, CommandPicture& picture);
