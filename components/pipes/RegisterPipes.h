// Enters the pipe family's classes (the hydronic pipe and the hydronic tee) with the project
// file's class-tag table, so that a project file's objects of those tags are made as them. The
// application calls it at start-up, each test executable in its main or fixture. Idempotent.
//
// Neither class has a component type id (the tee is a symbol-less junction, the pipe a
// connector), so the component type catalogue has nothing of theirs to enter.
#pragma once

void RegisterPipes();
