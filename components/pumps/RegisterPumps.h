// The pump family's descriptor, and the call that enters its classes in the component type
// catalogue and the project file's class table (idempotent). The program registers every family
// through RegisterAllFamilies(); a test executable that builds only pumps may call this one.
#pragma once

struct FamilyDescriptor;

const FamilyDescriptor& GetPumpsFamily();
void RegisterPumps();
