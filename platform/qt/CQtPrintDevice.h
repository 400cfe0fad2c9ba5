// A print job on a QPrinter: the job's device context measures with the printer's resolution
// and printable area; each page is painted through a QPainter on the printer, its origin at the
// printable area's top-left corner as a printer's device context has it. The job ends (the
// printer is let go, a file is closed) when the device goes.
#pragma once

#include "platform/ui/CPrintDevice.h"

#include <memory>

class CHeadlessDC;
class CQtPainterDC;
class QPainter;
class QPrinter;

class CQtPrintDevice : public CPrintDevice {
public:
    // The printer set up with its paper, orientation and margins.
    explicit CQtPrintDevice(std::unique_ptr<QPrinter> printer);
    // A printer that someone else owns and keeps while the device lives (a print preview's).
    explicit CQtPrintDevice(QPrinter& printer);
    ~CQtPrintDevice() override;

    CDC* GetJobDC() override;
    CDC* StartPage(UINT page) override;
    void EndPage(UINT page) override;
    int GetPagesStarted() const { return m_nPages; }

private:
    std::unique_ptr<QPrinter> m_pOwnedPrinter;
    QPrinter* m_pPrinter = nullptr; // the owned printer or the borrowed one
    std::unique_ptr<QPainter> m_pPainter;
    std::unique_ptr<CHeadlessDC> m_pJobDC;
    std::unique_ptr<CQtPainterDC> m_pPageDC;
    int m_nPages = 0;
    bool m_bFailed = false; // the printer could not be opened
};
