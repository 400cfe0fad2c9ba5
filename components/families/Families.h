#pragma once

// Every component family the program knows. The program registers them at start-up through this
// one call, and the tests and fuzz targets that load projects use the same call, so a family
// added here is known everywhere at once.
void RegisterAllFamilies();
