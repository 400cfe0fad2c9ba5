// A picture of every symbol of the equipment data file, each in a cell of its own with its
// master id and family below it, drawn as a component of the project shows it (its ports
// marked).
#pragma once

#include <string>

class CQuorvexDataFile;

// Writes the gallery as a PNG; false when the picture cannot be written.
bool WriteSymbolGallery(const CQuorvexDataFile& dataFile, const std::string& output);
