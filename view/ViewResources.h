// The resource tables of the schematic view: its context menu. The application registers them
// at start-up with its own (a test that opens the menu registers them itself).
#pragma once

#include "platform/core/Types.h"

class CMenu;

// The view's context menu: its first pop-up is what a right click shows.
constexpr UINT IDR_VIEW_CONTEXT_MENU = 20000;

void RegisterViewResources();
// Appends the annotation pop-ups of the connectors (ducts and the four pipe kinds: an item per
// quantity, their "Delete" variants and "Custom...") and of the floor-plan rooms, as the
// context menu and the Insert menu show them.
void AppendConnectorAnnotationMenus(CMenu& menu);
void AppendRoomAnnotationMenu(CMenu& menu);
// Appends one of the arrange pop-ups that the Layout menu and the context menu both show, with
// the same items and ids, under the given title.
enum class ArrangeMenu { Align, SpaceEvenly, Mirror, Rotate, Move };
void AppendArrangeMenu(CMenu& menu, ArrangeMenu which, const char* title);
