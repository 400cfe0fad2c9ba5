// Enters the pump in the component type catalogue and in the project file's class table.
// Called once at start-up by the application and by each test executable that builds pumps.
// Idempotent.
#pragma once

void RegisterPumps();
