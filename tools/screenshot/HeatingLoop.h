// A small heating loop to look at: a pump, hydronic pipes and tees, a flow switch and a fluid
// filter, and a load (drawn with the generic symbol until the loads are built).
#pragma once

class CProject;

// Draws the loop into the project, on its first page.
void DrawHeatingLoop(CProject& project);
