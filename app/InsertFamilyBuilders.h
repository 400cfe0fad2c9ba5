// Connects the component families built into the program to the view's insert commands: the
// builder that turns a command's decoded codes into a new component of the family's class,
// and the reader that finds those codes again in a component being placed, so that the menus
// mark its variant. Called once at start-up by the application, after the families have
// entered their classes, and by each test executable that inserts components from commands.
// Idempotent.
#pragma once

void RegisterInsertFamilies();
