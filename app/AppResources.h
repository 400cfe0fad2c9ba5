// The program's resource tables: the main and document menus, the toolbar button lists, the
// document templates' strings and the status panes' strings.
#pragma once

// Registers every table with CResources; calling it again changes nothing.
void RegisterAppResources();
