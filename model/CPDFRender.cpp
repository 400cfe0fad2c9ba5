// Rendering and drawing the PDF backgrounds: the render caches of the files, the look-ups of the
// mappings, rendering the mapped pages through the PDF kit and stretching them onto the pages.
#include "model/CPDF.h"

#include "model/CMyDC.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CEventQueue.h"
#include "platform/ui/GdiTypes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

// Nearest integer, halves away from zero.
int PDFRound(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::round(value), -2147483647.0, 2147483647.0));
}

// The state of the file on disk: its size and last write time folded together; 0 when it does
// not exist.
std::int64_t PDFFileStamp(const CString& path)
{
    std::error_code error;
    const std::filesystem::path file(path.str());
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return 0;
    const auto time = std::filesystem::last_write_time(file, error);
    if (error)
        return static_cast<std::int64_t>(size) + 1;
    const auto ticks = static_cast<std::int64_t>(time.time_since_epoch().count());
    return ticks * 31 + static_cast<std::int64_t>(size) + 1;
}

// Shown once for each file that cannot be opened.
CString PDFOpenFailedMessage(const CString& path)
{
    return path + "\n\nThis PDF background cannot be opened. Its pages are left without background.";
}

} // namespace

// ---- One rendered page

bool CPDFPageRenderData::Render(const CPdfKit::CDocument* document, CMyDC* dc)
{
    if (m_bRendered)
        return true;
    if (document == nullptr || dc == nullptr)
        return false;
    double w = 0.0; // inches
    double h = 0.0; // inches
    if (!document->GetPageSize(m_Page, w, h) || !(w > 0.0) || !(h > 0.0))
        return false;
    if (m_Rotation == 90 || m_Rotation == 270)
        std::swap(w, h);

    double resolution = ScreenResolution;
    if (dc->IsPrinterOutput()) {
        const double perInchX = dc->ScaleX(100.0) / 100.0;
        const double perInchY = dc->ScaleY(100.0) / 100.0;
        resolution = std::min(perInchX, perInchY) * m_Scale;
        // A scale that gives no resolution (not positive, not a number) takes the screen's.
        if (!std::isfinite(resolution) || resolution <= 0.0)
            resolution = ScreenResolution;
    }
    // Keep the bitmap within bounds: a printer at 1200 dots per inch and a scale of 10 would
    // otherwise ask for gigabytes. The page is then rendered, and drawn, at the resolution that
    // fits.
    const double fitPixels = std::sqrt(static_cast<double>(MaxPixels) / (w * h));
    const double fitSide = std::min(MaxSide / w, MaxSide / h);
    const double capped = std::min(fitPixels, fitSide);
    if (!(resolution <= capped))
        resolution = capped;
    // A fitting resolution above the lowest attempt is floored so that W x H stays within the
    // bounds after truncation.
    for (;;) {
        const double width = resolution * w;
        const double height = resolution * h;
        if (width >= 1.0 && height >= 1.0 && width <= MaxSide && height <= MaxSide) {
            const int W = static_cast<int>(width);
            const int H = static_cast<int>(height);
            CDIBitmap bitmap;
            if (document->RenderPage(m_Page, m_Rotation, resolution, W, H, bitmap) && !bitmap.IsEmpty()) {
                m_Bitmap = std::move(bitmap);
                m_Resolution = resolution;
                m_bRendered = true;
                return true;
            }
        }
        if (resolution > ScreenResolution)
            resolution = ScreenResolution;
        else if (resolution == ScreenResolution)
            resolution = LowResolution;
        else
            return false;
        if (resolution > capped)
            return false;
    }
}

// ---- Files

CPDFFile::~CPDFFile() = default;

CPDFFile::CPDFFile(const CPDFFile& other) : m_Path(other.m_Path) {}

CPDFFile& CPDFFile::operator=(const CPDFFile& other)
{
    if (this != &other) {
        m_Path = other.m_Path;
        m_ScreenCache.clear();
        m_PrintCache.clear();
        m_FailedPages.clear();
        m_CachePath = CString();
        m_bOpenFailed = false;
        m_bFailureReported = false;
        m_FailedPath = CString();
        m_FailedStamp = 0;
    }
    return *this;
}

CPDFFile::CPDFFile(CPDFFile&&) noexcept = default;
CPDFFile& CPDFFile::operator=(CPDFFile&&) noexcept = default;

void CPDFFile::SetPath(const CString& path)
{
    m_Path = path;
    m_ScreenCache.clear();
    m_PrintCache.clear();
    m_FailedPages.clear();
    m_CachePath = path;
    m_bOpenFailed = false;
    m_bFailureReported = false;
}

void CPDFFile::CheckCachePath() const
{
    if (m_CachePath != m_Path) {
        m_ScreenCache.clear();
        m_PrintCache.clear();
        m_FailedPages.clear();
        m_CachePath = m_Path;
    }
}

CPDFFile::Cache& CPDFFile::CacheFor(const CMyDC* dc)
{
    CheckCachePath();
    return dc->IsPrinterOutput() ? m_PrintCache : m_ScreenCache;
}

const CPDFFile::Cache& CPDFFile::CacheFor(const CMyDC* dc) const
{
    CheckCachePath();
    return dc->IsPrinterOutput() ? m_PrintCache : m_ScreenCache;
}

namespace {

// Scales compare exactly; a scale that is not a number (from a damaged file) matches itself, so
// that its page is not rendered again at every paint.
bool PDFSameScale(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

const CPDFPageRenderData* CPDFFile::Find(const CMyDC* dc, int page, int rotation, double scale) const
{
    for (const auto& entry : CacheFor(dc))
        if (entry->m_Page == page && entry->m_Rotation == rotation && PDFSameScale(entry->m_Scale, scale))
            return entry.get();
    return nullptr;
}

bool CPDFFile::RenderFailedBefore(const CMyDC* dc, int page, int rotation, double scale) const
{
    CheckCachePath();
    if (m_FailedPages.empty())
        return false;
    const bool printer = dc->IsPrinterOutput();
    for (const FailedPage& failed : m_FailedPages)
        if (failed.printer == printer && failed.page == page && failed.rotation == rotation &&
            PDFSameScale(failed.scale, scale))
            return m_FailedPagesStamp == PDFFileStamp(m_Path);
    return false;
}

bool CPDFFile::IsRendered(const CMyDC* dc, int page, int rotation, double scale) const
{
    return Find(dc, page, rotation, scale) != nullptr;
}

void CPDFFile::EnsureRendered(const CPdfKit::CDocument* document, CMyDC* dc, int page, int rotation, double scale)
{
    if (dc == nullptr || IsRendered(dc, page, rotation, scale))
        return;
    auto entry = std::make_unique<CPDFPageRenderData>();
    entry->m_Page = page;
    entry->m_Rotation = rotation;
    entry->m_Scale = scale;
    if (entry->Render(document, dc)) {
        CacheFor(dc).push_back(std::move(entry));
        return;
    }
    const std::int64_t stamp = PDFFileStamp(m_Path);
    if (stamp != m_FailedPagesStamp)
        m_FailedPages.clear();
    m_FailedPagesStamp = stamp;
    m_FailedPages.push_back({dc->IsPrinterOutput(), page, rotation, scale});
}

void CPDFFile::ClearPrintCache()
{
    m_PrintCache.clear();
    // Printing tries every page again.
    std::erase_if(m_FailedPages, [](const FailedPage& failed) { return failed.printer; });
}

int CPDFFile::GetCacheSize(bool printer) const
{
    CheckCachePath();
    return static_cast<int>(printer ? m_PrintCache.size() : m_ScreenCache.size());
}

bool CPDFFile::OpenFailedBefore() const
{
    return m_bOpenFailed && m_FailedPath == m_Path && m_FailedStamp == PDFFileStamp(m_Path);
}

bool CPDFFile::NoteOpenFailure()
{
    if (m_FailedPath != m_Path)
        m_bFailureReported = false;
    m_bOpenFailed = true;
    m_FailedPath = m_Path;
    m_FailedStamp = PDFFileStamp(m_Path);
    const bool report = !m_bFailureReported;
    m_bFailureReported = true;
    return report;
}

void CPDFFile::NoteOpened()
{
    m_bOpenFailed = false;
    m_bFailureReported = false;
}

void CPDFFile::DrawPage(CMyDC* dc, const CRect& P, const CRect& Q, int page, int rotation, double shiftY, double shiftX,
                        double s) const
{
    if (dc == nullptr)
        return;
    const CPDFPageRenderData* entry = Find(dc, page, rotation, s);
    if (entry == nullptr || !entry->m_bRendered || entry->m_Bitmap.IsEmpty())
        return;
    const double perInch = dc->ScaleX(100.0) / 100.0; // device pixels per drawing inch
    if (!(perInch > 0.0))
        return;
    const double k = entry->m_Resolution / perInch; // bitmap pixels per device pixel
    const int W = entry->m_Bitmap.m_Width;
    const int H = entry->m_Bitmap.m_Height;
    const int Dx = dc->ScaleX(shiftX);
    const int Dy = dc->ScaleY(shiftY);
    const int mL = Q.left - P.left;
    const int mT = Q.top - P.top;
    const int mR = P.right - Q.right;
    const int mB = P.bottom - Q.bottom;
    int Wp = P.Width();
    int Hp = P.Height();
    if (s > 0.0 && s != 1.0) {
        Wp = PDFRound(Wp / s);
        Hp = PDFRound(Hp / s);
    }
    int left = PDFRound(k * (mL + Dx));
    int top = PDFRound(k * (mT + Dy));
    int right = PDFRound(k * (static_cast<double>(Wp) + Dx - mR));
    int bottom = PDFRound(k * (static_cast<double>(Hp) + Dy - mB));
    CRect destination = Q;

    // Keep the source inside the bitmap, moving the destination's edges to match.
    if (left < 0) {
        destination.left += PDFRound(-left / k);
        left = 0;
    }
    if (left > W || right < 0)
        return;
    if (right > W) {
        destination.right -= PDFRound((right - W) / k * s);
        right = W;
    }
    if (top < 0) {
        destination.top += PDFRound(-top / k);
        top = 0;
    }
    if (top > H || bottom < 0)
        return;
    if (bottom > H) {
        destination.bottom -= PDFRound((bottom - H) / k * s);
        bottom = H;
    }
    if (right - left <= 0 || bottom - top <= 0)
        return;
    dc->StretchDIBits(destination.left, destination.top, destination.Width(), destination.Height(), left, top,
                      right - left, bottom - top, entry->m_Bitmap, SRCCOPY);
}

// ---- The set

CPDFMapping* CPDF::FindMapping(int column, int row)
{
    for (CPDFMapping& mapping : m_mappingArray)
        if (mapping.m_bVisible && mapping.m_Column == column && mapping.m_Row == row)
            return &mapping;
    return nullptr;
}

void CPDF::GetMappedPageExtent(int& column, int& row) const
{
    column = 0;
    row = 0;
    for (const CPDFMapping& mapping : m_mappingArray) {
        if (!mapping.m_bVisible)
            continue;
        column = std::max(column, mapping.m_Column);
        row = std::max(row, mapping.m_Row);
    }
}

CPDFMapping* CPDF::AddMapping()
{
    const INT_PTR index = m_mappingArray.Add(CPDFMapping());
    return &m_mappingArray[index];
}

void CPDF::RemoveMapping(const CPDFMapping* mapping)
{
    for (INT_PTR i = 0; i < m_mappingArray.GetSize(); ++i) {
        if (&m_mappingArray[i] == mapping) {
            m_mappingArray.RemoveAt(i);
            return;
        }
    }
}

CPDFFile* CPDF::FindFile(const CString& path)
{
    for (CPDFFile& file : m_fileArray)
        if (file.m_Path.CompareNoCase(path) == 0)
            return &file;
    return nullptr;
}

CPDFFile* CPDF::AddFile()
{
    const INT_PTR index = m_fileArray.Add(CPDFFile());
    return &m_fileArray[index];
}

int CPDF::IndexOfFile(const CPDFFile* file) const
{
    for (INT_PTR i = 0; i < m_fileArray.GetSize(); ++i)
        if (&m_fileArray[i] == file)
            return static_cast<int>(i);
    return -1;
}

CString CPDF::GetFilePath(int index) const
{
    if (index < 0 || index >= m_fileArray.GetSize())
        return CString();
    return m_fileArray[index].m_Path;
}

void CPDF::CopyFrom(const CPDF& other)
{
    if (this == &other)
        return;
    m_fileArray.Copy(other.m_fileArray);
    m_mappingArray.Copy(other.m_mappingArray);
}

void CPDF::RenderAll(CMyDC* dc)
{
    CPdfKit& kit = CPdfKit::Get();
    if (dc == nullptr || !kit.CanRender())
        return;
    for (INT_PTR i = 0; i < m_fileArray.GetSize(); ++i) {
        CPDFFile& file = m_fileArray[i];
        std::unique_ptr<CPdfKit::CDocument> document;
        bool tried = false;
        for (const CPDFMapping& mapping : m_mappingArray) {
            if (!mapping.m_bVisible || mapping.m_FileIndex != i)
                continue;
            const int rotation = (mapping.m_Rotation % 4) * 90;
            // The cache first: a page already rendered, or that could not be, needs no opening
            // of its file.
            if (file.IsRendered(dc, mapping.m_Page, rotation, mapping.m_Scale) ||
                file.RenderFailedBefore(dc, mapping.m_Page, rotation, mapping.m_Scale))
                continue;
            if (!tried) {
                tried = true;
                if (file.m_Path.IsEmpty() || file.OpenFailedBefore())
                    break;
                document = kit.Open(file.m_Path);
                if (!document) {
                    if (file.NoteOpenFailure()) {
                        const CString message = PDFOpenFailedMessage(file.m_Path);
                        CEventQueue::Get().Post([message] { AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION); });
                    }
                    break;
                }
                file.NoteOpened();
            }
            file.EnsureRendered(document.get(), dc, mapping.m_Page, rotation, mapping.m_Scale);
        }
    }
}

void CPDF::DrawPage(CMyDC* dc, int column, int row, const CRect& paper, const CRect& printable)
{
    for (const CPDFMapping& mapping : m_mappingArray) {
        if (!mapping.m_bVisible || mapping.m_Column != column || mapping.m_Row != row)
            continue;
        if (mapping.m_FileIndex < 0 || mapping.m_FileIndex >= m_fileArray.GetSize())
            continue;
        m_fileArray[mapping.m_FileIndex].DrawPage(dc, paper, printable, mapping.m_Page, (mapping.m_Rotation % 4) * 90,
                                                  mapping.GetOffsetY(), mapping.GetOffsetX(), mapping.m_Scale);
        return;
    }
}

void CPDF::ClearPrintCaches()
{
    for (CPDFFile& file : m_fileArray)
        file.ClearPrintCache();
}
