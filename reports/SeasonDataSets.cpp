#include "reports/SeasonDataSets.h"

#include "reports/CReportSection.h"

CReportDataSet* AddSeasonsDataSet(CReportSection& section, const char* title, int code,
                                  std::initializer_list<const double*> values, bool flag)
{
    CReportDataSet* set = section.AddDataSet(title);
    for (int s = 0; s < 2; ++s) {
        for (const double* pair : values)
            set->AddQuantity(s, code, pair[s], flag);
    }
    return set;
}
