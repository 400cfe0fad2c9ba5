// Report lines that give a quantity per season, as the detailed-report sections of the
// hydronic families write them.
#pragma once

#include <initializer_list>

class CReportDataSet;
class CReportSection;

// Adds a line titled title with the values of each pair in order, the heating ones in column 0
// and the cooling ones in column 1, all in the quantity code and all marked entered when flag
// is set. Each pointer is to the two seasons' values.
CReportDataSet* AddSeasonsDataSet(CReportSection& section, const char* title, int code,
                                  std::initializer_list<const double*> values, bool flag = false);
