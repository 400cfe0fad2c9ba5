// The machine's printers as Qt's print support reports them (the print system's queues), with
// the system's paper codes and the printable area of each paper.
#pragma once

#include "platform/ui/CPrinterService.h"

class CQtPrinterService : public CPrinterService {
public:
    std::vector<CString> GetPrinterNames() override;
    CString GetDefaultPrinter() override;
    // Papers without a system paper code are left out: the project keeps papers by code.
    std::vector<CPrinterPaper> GetPapers(const CString& printer) override;
    bool GetPageMetrics(const CString& printer, unsigned short paperCode, int orientation,
                        CPrinterPageMetrics& out) override;
};
