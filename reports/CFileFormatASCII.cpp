#include "reports/CFileFormatASCII.h"

#include "reports/CReport.h"
#include "reports/CReportSection.h"

bool CFileFormatASCII::WriteReport(CReport* report)
{
    std::vector<CReportSection*> sections;
    if (report)
        report->GetSortedSections(sections);
    if (!Open()) {
        ReportCannotCreate();
        return false;
    }
    for (const CReportSection* section : sections) {
        for (const CReportDataSet* set : section->GetDataSets()) {
            CString line;
            if (set) {
                for (int i = 0; i < set->GetIndent(); ++i)
                    line += "  ";
                line += set->GetTitle();
                const auto value = [&](int column) {
                    line += "\t" + set->GetColumnText(0, column);
                    if (!set->IsColumnEmpty(1, column))
                        line += " (" + set->GetColumnText(1, column) + ")";
                };
                if (!set->IsColumnEmpty(0, 0))
                    value(0);
                else if (!set->IsColumnEmpty(0, 1))
                    line += "\t";
                if (!set->IsColumnEmpty(0, 1))
                    value(1);
            }
            line += "\r\n";
            WriteString(line);
            Flush();
        }
    }
    return Close();
}
