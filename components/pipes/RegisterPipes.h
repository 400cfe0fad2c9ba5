// The pipe family's descriptor (the hydronic pipe and the hydronic tee), and the call that
// enters its classes in the project file's class-tag table, so that a project file's objects of
// those tags are made as them (idempotent). The program registers every family through
// RegisterAllFamilies(); a test executable that builds only pipes may call this one.
//
// Neither class has a component type id (the tee is a symbol-less junction, the pipe a
// connector), so the component type catalogue has nothing of theirs to enter.
#pragma once

struct FamilyDescriptor;

const FamilyDescriptor& GetPipesFamily();
void RegisterPipes();
