// The descriptor of the hydronic specialties (condensate neutralizer, flow switch, fluid
// filter), and the call that enters their classes in the component type catalogue and the
// project file's class table (idempotent). The program registers every family through
// RegisterAllFamilies(); a test executable that builds only these classes may call this one.
#pragma once

struct FamilyDescriptor;

const FamilyDescriptor& GetSpecialtiesFamily();
void RegisterSpecialties();
