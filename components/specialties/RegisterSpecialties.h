// Enters the hydronic specialties (condensate neutralizer, flow switch, fluid filter) in the
// component type catalogue and in the project file's class table. Called once at start-up by
// the application and by each test executable that builds these classes. Idempotent.
#pragma once

void RegisterSpecialties();
