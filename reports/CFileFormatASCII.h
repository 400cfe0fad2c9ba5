// A report printed as plain text: one line per data set (indent, title, then the value columns
// after tabs with their secondary texts in parentheses), an empty line per equipment break.
#pragma once

#include "reports/CFileFormat.h"

class CReport;

class CFileFormatASCII : public CFileFormat {
public:
    CFileFormatASCII(const char* path, bool keepWritable) : CFileFormat(path, keepWritable) {}

    // False when the file could not be created (the user is told) or a write failed.
    bool WriteReport(CReport* report);
};
