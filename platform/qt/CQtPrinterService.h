// The machine's printers as Qt's print support reports them (the print system's queues), with
// the system's paper codes and the printable area of each paper.
#pragma once

#include "platform/ui/CPrinterService.h"

#include <QString>

#include <memory>

class QPrinter;

class CQtPrinterService : public CPrinterService {
public:
    std::vector<CString> GetPrinterNames() override;
    CString GetDefaultPrinter() override;
    // Papers without a system paper code are left out: the project keeps papers by code.
    std::vector<CPrinterPaper> GetPapers(const CString& printer) override;
    bool GetPageMetrics(const CString& printer, unsigned short paperCode, int orientation,
                        CPrinterPageMetrics& out) override;
    // A job prints on the printer through QPrinter (or into the print-to-file PDF when one is
    // set) on the selection's paper and orientation; a preview keeps its pages in memory.
    std::unique_ptr<CPrintDevice> CreateDevice(const CPrinterSelection& printer, bool preview) override;

    // A QPrinter for the selection's printer, paper and orientation; null when the printer is
    // unknown or the paper has no size. anyPrinter: an unknown printer is replaced by a PDF
    // device of the same paper (a preview shows the pages on any machine). outputFile: the job
    // is written to this PDF file instead.
    static std::unique_ptr<QPrinter> CreatePrinter(const CPrinterSelection& printer, const QString& outputFile,
                                                   bool anyPrinter);

    // Print to file: jobs are written to this PDF file instead of a printer; empty for none.
    QString m_OutputFile;
};
