// The printers of the machine: their names, the default one, the papers each lists and the page
// geometry of a paper in an orientation. The window system's implementation asks the print
// system; headless, a fixed printer answers, so that page layouts are the same on every machine.
#pragma once

#include "platform/core/CString.h"

#include <vector>

// One paper a printer lists: the system's paper code and its portrait size.
struct CPrinterPaper {
    unsigned short m_Code = 0; // device-mode paper code
    int m_Width = 0;           // tenths of a millimetre, portrait
    int m_Height = 0;          // tenths of a millimetre, portrait
};

// The page of one paper as the printer's device sees it, in device units.
struct CPrinterPageMetrics {
    int m_OffsetX = 0;         // device units: left edge of the paper to the printable area
    int m_OffsetY = 0;         // device units: top edge of the paper to the printable area
    int m_PhysicalWidth = 0;   // device units: the whole sheet, across
    int m_PhysicalHeight = 0;  // device units: the whole sheet, down
    int m_PrintableWidth = 0;  // device units: the printable area, across
    int m_PrintableHeight = 0; // device units: the printable area, down
    int m_PixelsPerInchX = 0;  // device units per inch, across
    int m_PixelsPerInchY = 0;  // device units per inch, down
};

// The printer settings a print or page set-up dialog hands back with the chosen printer: the
// paper and orientation part of the printer's device mode.
struct CPrinterSettingsBlock {
    unsigned short m_PaperSize = 0;  // device-mode paper code
    unsigned char m_Orientation = 1; // 1 portrait, 2 landscape
};

class CPrinterService {
public:
    virtual ~CPrinterService() = default;
    // The local and connected printers.
    virtual std::vector<CString> GetPrinterNames() = 0;
    // The system's default printer; empty when there is none.
    virtual CString GetDefaultPrinter() = 0;
    // The papers of the printer; empty when the printer is unknown.
    virtual std::vector<CPrinterPaper> GetPapers(const CString& printer) = 0;
    // The page of that paper in that orientation (1 portrait, 2 landscape); false when the
    // printer or the paper is unknown.
    virtual bool GetPageMetrics(const CString& printer, unsigned short paperCode, int orientation,
                                CPrinterPageMetrics& out) = 0;

    static CPrinterService& Get();
    // Installs a service (not owned), returns the previous one; null restores the default.
    static CPrinterService* Install(CPrinterService* service);
};

// Printers held in memory: each with its papers and an unprintable border of the same width on
// every side. The default is the headless build's fixed printer: "Headless Printer" at 600 dots
// per inch, a quarter-inch border, with Letter (1), Tabloid (3), Legal (5), A3 (8) and A4 (9).
class CFixedPrinterService : public CPrinterService {
public:
    struct Printer {
        CString m_Name;
        std::vector<CPrinterPaper> m_Papers;
        int m_Resolution = 600; // device units per inch on both axes
        int m_Border = 150;     // device units of unprintable border on each side
    };

    CFixedPrinterService();

    std::vector<CString> GetPrinterNames() override;
    CString GetDefaultPrinter() override { return m_Default; }
    std::vector<CPrinterPaper> GetPapers(const CString& printer) override;
    bool GetPageMetrics(const CString& printer, unsigned short paperCode, int orientation,
                        CPrinterPageMetrics& out) override;

    std::vector<Printer> m_Printers;
    CString m_Default;

private:
    const Printer* Find(const CString& name) const;
};
