// A print job kept in memory: each page is a recording device context with the printer's
// resolution, printable area and unprintable border, so that what each page shows can be read
// back (the headless print and print preview).
#pragma once

#include "platform/ui/CPrintDevice.h"
#include "platform/ui/CPrinterService.h"
#include "platform/ui/CRecordingDC.h"

#include <memory>
#include <vector>

class CRecordedPrintDevice : public CPrintDevice {
public:
    // The page of the printer's paper in the orientation; preview: the pages are drawn for a
    // print preview (their device contexts still print).
    CRecordedPrintDevice(const CPrinterPageMetrics& metrics, bool preview);

    CDC* GetJobDC() override { return &m_JobDC; }
    CDC* StartPage(UINT page) override;
    void EndPage(UINT) override {}

    // The device as each page reports it.
    static CDeviceCaps MakeCaps(const CPrinterPageMetrics& metrics);

    bool m_bPreview = false;
    CRecordingDC m_JobDC;
    std::vector<UINT> m_PageNumbers;                    // the pages printed, in order
    std::vector<std::unique_ptr<CRecordingDC>> m_Pages; // what each of them shows
};
