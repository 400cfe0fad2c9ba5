// The base of every detailed-report section: it lists what carries the detailed-report bit.
#pragma once

#include "model/CProjectDispObj.h"
#include "reports/CReportSection.h"

class CDetailedReportSection : public CReportSection {
    DECLARE_DYNCREATE(CDetailedReportSection)

public:
    DWORD GetOutputBit() const override { return CoordinationKind::DetailedReport; }
};
