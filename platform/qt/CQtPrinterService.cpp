#include "platform/qt/CQtPrinterService.h"
#include "platform/qt/QtConversions.h"

#include "platform/qt/CQtPrintDevice.h"
#include "platform/ui/CFileDialogService.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace {

CString ToCString(const QString& text)
{
    return CString(text.toUtf8().constData());
}

bool IsPdfPrinter(const CString& name)
{
    return name == CQtPrinterService::PdfPrinterName;
}

// A paper of the system's paper code, portrait, in tenths of a millimetre.
CPrinterPaper PaperOf(const QPageSize& size)
{
    const QSizeF mm = size.size(QPageSize::Millimeter);
    CPrinterPaper paper;
    paper.m_Code = static_cast<unsigned short>(size.windowsId());
    paper.m_Width = static_cast<int>(std::lround(std::min(mm.width(), mm.height()) * 10.0));
    paper.m_Height = static_cast<int>(std::lround(std::max(mm.width(), mm.height()) * 10.0));
    return paper;
}

bool HasSystemCode(const QPageSize& size)
{
    const int code = size.windowsId();
    return size.isValid() && code > 0 && code <= 0xFFFF;
}

} // namespace

std::vector<CString> CQtPrinterService::GetPrinterNames()
{
    std::vector<CString> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        if (!IsPdfPrinter(ToCString(name)))
            names.push_back(ToCString(name));
    names.emplace_back(PdfPrinterName);
    return names;
}

CString CQtPrinterService::GetDefaultPrinter()
{
    const CString name = ToCString(QPrinterInfo::defaultPrinterName());
    return name.IsEmpty() ? CString(PdfPrinterName) : name;
}

std::vector<CPrinterPaper> CQtPrinterService::GetPapers(const CString& printer)
{
    std::vector<CPrinterPaper> papers;
    if (IsPdfPrinter(printer)) {
        for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
            const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
            if (HasSystemCode(size))
                papers.push_back(PaperOf(size));
        }
        return papers;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(printer));
    if (info.isNull())
        return papers;
    for (const QPageSize& size : info.supportedPageSizes())
        if (HasSystemCode(size))
            papers.push_back(PaperOf(size));
    return papers;
}

bool CQtPrinterService::GetPageMetrics(const CString& printer, unsigned short paperCode, int orientation,
                                       CPrinterPageMetrics& out)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(printer));
    if (info.isNull() && !IsPdfPrinter(printer))
        return false;
    const QPageSize size(QPageSize::id(static_cast<int>(paperCode)));
    if (!size.isValid() || size.windowsId() != paperCode)
        return false;
    const std::unique_ptr<QPrinter> holder = IsPdfPrinter(printer)
                                                 ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                                 : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    QPrinter& device = *holder;
    if (IsPdfPrinter(printer))
        device.setOutputFormat(QPrinter::PdfFormat);
    device.setPageSize(size);
    device.setPageOrientation(orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
    // Margins below the printer's own are raised to them: what is left is the printable area.
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    const QRect paper = device.pageLayout().fullRectPixels(device.resolution());
    const QRect printable = device.pageLayout().paintRectPixels(device.resolution());
    if (paper.width() <= 0 || paper.height() <= 0)
        return false;
    out.m_OffsetX = printable.left() - paper.left();
    out.m_OffsetY = printable.top() - paper.top();
    out.m_PhysicalWidth = paper.width();
    out.m_PhysicalHeight = paper.height();
    out.m_PrintableWidth = printable.width();
    out.m_PrintableHeight = printable.height();
    out.m_PixelsPerInchX = out.m_PixelsPerInchY = device.resolution();
    return true;
}

std::unique_ptr<QPrinter> CQtPrinterService::CreatePrinter(const CPrinterSelection& printer, const QString& outputFile,
                                                           bool anyPrinter)
{
    const QPageSize size(QPageSize::id(static_cast<int>(printer.m_PaperCode)));
    if (!size.isValid() || size.windowsId() != printer.m_PaperCode)
        return nullptr;
    std::unique_ptr<QPrinter> device;
    const QPrinterInfo info = outputFile.isEmpty() && !IsPdfPrinter(printer.m_Name)
                                  ? QPrinterInfo::printerInfo(ToQString(printer.m_Name))
                                  : QPrinterInfo();
    if (!info.isNull()) {
        device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else if (!outputFile.isEmpty() || anyPrinter || IsPdfPrinter(printer.m_Name)) {
        device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(outputFile);
    } else {
        return nullptr;
    }
    device->setPageSize(size);
    device->setPageOrientation(printer.m_Orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
    // Margins below the printer's own are raised to them, as GetPageMetrics measures.
    device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    return device;
}

std::unique_ptr<CPrintDevice> CQtPrinterService::CreateDevice(const CPrinterSelection& printer, bool preview)
{
    if (preview)
        return CPrinterService::CreateDevice(printer, preview);
    QString outputFile = m_OutputFile;
    if (outputFile.isEmpty() && IsPdfPrinter(printer.m_Name)) {
        FileDialogRequest request;
        request.bOpen = false;
        request.title = "Print to PDF File";
        request.filters = {{"PDF Files (*.pdf)", "*.pdf"}};
        request.defaultExt = "pdf";
        request.flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
        if (!CFileDialogService::Get().Show(request) || request.fileName.IsEmpty())
            return nullptr;
        outputFile = ToQString(request.fileName);
    }
    std::unique_ptr<QPrinter> device = CreatePrinter(printer, outputFile, false);
    if (!device)
        return nullptr;
    return std::make_unique<CQtPrintDevice>(std::move(device));
}
