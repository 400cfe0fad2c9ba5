// The pictures of the property sheets' navigation tree: bitmap 300 (the default page icon) and
// the icons of the caption tokens (301 air, 302 hydronic, 303 steam, 305 heating load, 306
// cooling load, 307 selection, 308 summary, 309 component list, 310 key data, 311 controls,
// 312 domestic water, 313 drain-waste-vent), 16 pixels square, light grey where transparent.
#pragma once

#include "platform/core/Geometry.h"

constexpr COLORREF PropertyTreeMaskColour = 0xC0C0C0;

// Registers the bitmaps with the resource tables (again: the same pictures).
void RegisterPropertyTreeBitmaps();
