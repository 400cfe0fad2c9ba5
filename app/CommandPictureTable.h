// The pictures of the program's commands (CommandPictures): standard commands by the desktop
// icon theme's names, with drawings of our own for desktops whose theme lacks them; insert
// commands by the symbol of the component they insert, drawn from the equipment data file; the
// drawing and view commands by small drawings of what they do.
#pragma once

#include "platform/core/Types.h"

// Installs the program's picture source; RegisterAppResources calls it.
void RegisterCommandPictures();

// The master id of the symbol the command's component shows: the command (for a drop-down
// button, its current choice) decoded, built by its family on a scratch project and asked for
// its symbol. 0xFFFF when the command inserts nothing that can be built.
WORD GetInsertCommandSymbol(UINT id);
