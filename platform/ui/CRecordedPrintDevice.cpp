#include "platform/ui/CRecordedPrintDevice.h"

CDeviceCaps CRecordedPrintDevice::MakeCaps(const CPrinterPageMetrics& metrics)
{
    CDeviceCaps caps;
    caps.m_Technology = DT_RASPRINTER;
    caps.m_LogPixelsX = metrics.m_PixelsPerInchX;
    caps.m_LogPixelsY = metrics.m_PixelsPerInchY;
    caps.m_HorzRes = metrics.m_PrintableWidth;
    caps.m_VertRes = metrics.m_PrintableHeight;
    caps.m_PhysicalWidth = metrics.m_PhysicalWidth;
    caps.m_PhysicalHeight = metrics.m_PhysicalHeight;
    caps.m_PhysicalOffsetX = metrics.m_OffsetX;
    caps.m_PhysicalOffsetY = metrics.m_OffsetY;
    caps.m_BitsPixel = 24;
    caps.m_Printing = true;
    return caps;
}

CRecordedPrintDevice::CRecordedPrintDevice(const CPrinterPageMetrics& metrics, bool preview)
    : m_bPreview(preview), m_JobDC(MakeCaps(metrics))
{
}

CDC* CRecordedPrintDevice::StartPage(UINT page)
{
    m_PageNumbers.push_back(page);
    m_Pages.push_back(std::make_unique<CRecordingDC>(m_JobDC.GetCaps()));
    return m_Pages.back().get();
}
