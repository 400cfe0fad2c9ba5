// The machine's printers as Qt's print support reports them (the print system's queues), with
// the system's paper codes and the printable area of each paper; and beside them a printer that
// writes PDF files, on every paper with a system code and without unprintable margins. On a
// machine without printers the PDF printer is the default, so that a project can be previewed
// and printed (to a file the user names) anywhere.
#pragma once

#include "platform/ui/CPrinterService.h"

#include <QString>

#include <memory>

class QPrinter;

class CQtPrinterService : public CPrinterService {
public:
    // The PDF printer's name, last in the list of printers.
    static constexpr const char* PdfPrinterName = "PDF File";

    std::vector<CString> GetPrinterNames() override;
    CString GetDefaultPrinter() override;
    // Papers without a system paper code are left out: the project keeps papers by code.
    std::vector<CPrinterPaper> GetPapers(const CString& printer) override;
    bool GetPageMetrics(const CString& printer, unsigned short paperCode, int orientation,
                        CPrinterPageMetrics& out) override;
    // A job prints on the printer through QPrinter (or into the print-to-file PDF when one is
    // set) on the selection's paper and orientation; a preview keeps its pages in memory. A job
    // on the PDF printer without a print-to-file PDF asks for the file's name first (through the
    // file dialog service); no name, no job.
    std::unique_ptr<CPrintDevice> CreateDevice(const CPrinterSelection& printer, bool preview) override;

    // A QPrinter for the selection's printer, paper and orientation; null when the printer is
    // unknown or the paper has no size. The PDF printer writes to outputFile. anyPrinter: an unknown printer is replaced by a PDF
    // device of the same paper (a preview shows the pages on any machine). outputFile: the job
    // is written to this PDF file instead.
    static std::unique_ptr<QPrinter> CreatePrinter(const CPrinterSelection& printer, const QString& outputFile,
                                                   bool anyPrinter);

    // Print to file: jobs are written to this PDF file instead of a printer; empty for none.
    QString m_OutputFile;
};
