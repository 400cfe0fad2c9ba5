// The program's own icon, scalable: a pump on its loop, white on blue. Installed with the
// desktop entry so that launchers and file managers show it.
#pragma once

// The icon as an SVG document.
const char* GetApplicationIconSvg();
