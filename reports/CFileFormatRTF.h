// A report saved as an RTF document: each data set is one or two rows of a three-column table
// (title, heating-season value, cooling-season value; the second row holds the secondary-unit
// texts), each section a run of such rows.
#pragma once

#include "reports/CFileFormat.h"

class CReport;
class CReportDataSet;

class CFileFormatRTF : public CFileFormat {
public:
    CFileFormatRTF(const char* path, bool keepWritable) : CFileFormat(path, keepWritable) {}

    // False when the file could not be created (the user is told) or a write failed.
    bool WriteReport(CReport* report);

    // The text as an RTF group ("{...}", "{\b ...}" when bold); nothing for an empty text.
    // Characters outside Windows-1252 are written as Unicode escapes.
    static void AppendTextGroup(CString& out, const CString& text, bool bold);

private:
    void WriteRow(const CReportDataSet& set, int row);
    void WriteLines(const CReportDataSet& set, int column);
};
