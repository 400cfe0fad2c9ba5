#include "model/CQuorvexFont.h"

#include "model/CMyDC.h"
#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/GeometryD.h"
#include "platform/core/CArchive.h"
#include "platform/core/TextEncoding.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CFontFace.h"
#include "platform/ui/CInformationDC.h"

#include <climits>
#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CQuorvexFont, CObject)

namespace {

// A negated pixel height for the logical font's height field, safe for every int.
LONG NegatedHeight(int pixels)
{
    return pixels == INT_MIN ? INT_MAX : -pixels;
}

} // namespace

CQuorvexFont::CQuorvexFont()
{
    m_LogFont.lfWeight = FW_NORMAL;
    SetFaceName(m_LogFont, "Arial");
}

CQuorvexFont::CQuorvexFont(const char* faceName, double points, bool bold)
{
    m_LogFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    m_Size = points / 72.0;
    SetFaceName(m_LogFont, faceName);
    Measure();
}

CQuorvexFont::CQuorvexFont(const CQuorvexFont& other) : CObject()
{
    CopyDescription(other);
    Measure();
}

CQuorvexFont& CQuorvexFont::operator=(const CQuorvexFont& other)
{
    if (this != &other) {
        CopyDescription(other);
        Measure();
    }
    return *this;
}

CQuorvexFont::~CQuorvexFont() = default;

void CQuorvexFont::CopyDescription(const CQuorvexFont& other)
{
    m_ClassTag = other.m_ClassTag;
    m_Size = other.m_Size;
    m_LogFont = other.m_LogFont;
    m_Colour = other.m_Colour;
}

bool CQuorvexFont::Measure()
{
    const std::unique_ptr<CDC> ic = CreateDisplayIC();
    return MeasureOn(*ic);
}

bool CQuorvexFont::MeasureOn(CDC& ic)
{
    m_RefHeight = 1.0;
    const int dx = ic.GetDeviceCaps(LOGPIXELSX);
    const int dy = ic.GetDeviceCaps(LOGPIXELSY);
    for (int r = ReferenceHeight; r > 0; r -= 100) {
        m_LogFont.lfHeight = -r;
        ReleaseFont();
        auto font = std::make_unique<CFont>();
        if (!font->CreateFontIndirect(&m_LogFont))
            continue;
        CFont* previous = ic.SelectObject(font.get());
        if (previous == nullptr)
            continue;
        TEXTMETRIC tm;
        int widths[256] = {};
        const bool measured = ic.GetTextMetrics(&tm) && ic.GetCharWidth(0, 255, widths) && dx > 0 && dy > 0;
        ic.SelectObject(previous);
        if (!measured)
            continue;
        m_pFont = std::move(font);
        m_RefHeight = static_cast<double>(r) / dy;
        m_RefLineHeight = static_cast<double>(tm.tmHeight) / dy;
        m_RefMaxCharWidth = static_cast<double>(tm.tmMaxCharWidth) / dx;
        if (!m_pRefCharWidths)
            m_pRefCharWidths = std::make_unique<double[]>(256);
        for (int i = 0; i < 256; ++i)
            m_pRefCharWidths[i] = static_cast<double>(widths[i]) / dx;
        return true;
    }
    ReleaseFont();
    return false;
}

void CQuorvexFont::ReleaseFont()
{
    m_pFont.reset();
}

bool CQuorvexFont::IsDifferent(const CQuorvexFont& other) const
{
    return m_Size != other.m_Size || std::memcmp(&m_LogFont, &other.m_LogFont, sizeof(LOGFONT)) != 0 ||
           m_Colour != other.m_Colour;
}

double CQuorvexFont::GetLineHeight() const
{
    return Scaled(m_RefLineHeight);
}

double CQuorvexFont::GetMaxCharWidth() const
{
    return Scaled(m_RefMaxCharWidth);
}

double CQuorvexFont::GetCharWidth(BYTE code) const
{
    return Scaled(m_pRefCharWidths ? m_pRefCharWidths[code] : 0.0);
}

std::vector<double> CQuorvexFont::GetTextWidths(const CString& text) const
{
    const std::string_view utf8 = text.view();
    std::vector<double> widths(utf8.size(), 0.0);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t first = pos;
        const char32_t cp = TextEncoding::NextCodePoint(utf8, pos);
        unsigned char code = '?';
        TextEncoding::CodePointToCp1252(cp, code);
        widths[first] = GetCharWidth(code);
    }
    return widths;
}

CSizeD CQuorvexFont::GetTextExtent(const CString& text)
{
    const std::unique_ptr<CDC> ic = CreateDisplayIC();
    const int dx = ic->GetDeviceCaps(LOGPIXELSX);
    const int dy = ic->GetDeviceCaps(LOGPIXELSY);
    m_LogFont.lfHeight = NegatedHeight(RoundToInt(dy * m_Size * 1000.0));
    CFont font;
    if (dx <= 0 || dy <= 0 || !font.CreateFontIndirect(&m_LogFont))
        return CSizeD(0.0, 0.0);
    CFont* previous = ic->SelectObject(&font);
    if (previous == nullptr)
        return CSizeD(0.0, 0.0);
    const CSize extent = ic->GetTextExtent(text);
    ic->SelectObject(previous);
    return CSizeD(extent.cx / (dx * 1000.0), extent.cy / (dy * 1000.0));
}

CFont* CQuorvexFont::SelectInto(CMyDC& dc)
{
    const LONG height = NegatedHeight(dc.ScaleY(m_Size));
    if (m_LogFont.lfHeight != height)
        ReleaseFont();
    if (!m_pFont) {
        m_LogFont.lfHeight = height;
        auto font = std::make_unique<CFont>();
        if (font->CreateFontIndirect(&m_LogFont))
            m_pFont = std::move(font);
    }
    return m_pFont ? dc.SelectObject(m_pFont.get()) : nullptr;
}

void CQuorvexFont::ScaleSize(double factor)
{
    m_Size *= factor;
}

void CQuorvexFont::SetPointSize(double points)
{
    m_Size = points / 72.0;
    Measure();
}

void CQuorvexFont::GetLogFontForDialog(LOGFONT* out) const
{
    if (out == nullptr)
        return;
    const std::unique_ptr<CDC> ic = CreateDisplayIC();
    *out = m_LogFont;
    out->lfHeight = NegatedHeight(RoundToInt(ic->GetDeviceCaps(LOGPIXELSY) * m_Size));
}

void CQuorvexFont::SetLogFont(const LOGFONT& font)
{
    const std::unique_ptr<CDC> ic = CreateDisplayIC();
    m_LogFont = font;
    m_Size = std::fabs(static_cast<double>(font.lfHeight)) / ic->GetDeviceCaps(LOGPIXELSY);
    Measure();
}

void CQuorvexFont::SetDescription(double size, const LOGFONT& font, COLORREF colour)
{
    m_Size = size;
    m_LogFont = font;
    m_Colour = colour;
    Measure();
}

CString CQuorvexFont::GetDisplayName() const
{
    CString name = GetFaceName(m_LogFont);
    const bool bold = m_LogFont.lfWeight >= FW_BOLD;
    const bool italic = m_LogFont.lfItalic != 0;
    if (bold && italic)
        name += " Bold Italic";
    else if (bold)
        name += " Bold";
    else if (italic)
        name += " Italic";
    return name;
}

CString CQuorvexFont::GetFontFileName() const
{
    const CString name = GetDisplayName();
    for (const auto& [valueName, fileName] : CFontFace::ListInstalledFonts()) {
        if (valueName.Left(name.GetLength()).CompareNoCase(name) == 0)
            return fileName;
    }
    return CString();
}

void CQuorvexFont::Serialize(CArchive& ar, CQuorvexFile* file)
{
    BYTE record[LogFontRecordSize];
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::QuorvexFont);
        ar << m_Size;
        LOGFONT stored = m_LogFont;
        // The height field is working storage: it holds whatever height the font was last
        // measured or drawn at, so that the bytes would depend on the last paint and its zoom.
        // The size is stored beside it; the field keeps the size in hundredths of an inch, the
        // meaning files of the first version gave it.
        stored.lfHeight = NegatedHeight(RoundToInt(m_Size * 100.0));
        // A face name that the file's single-byte text cannot hold falls back to the default face.
        if (!EncodeLogFont(stored, record)) {
            SetFaceName(stored, "Arial");
            EncodeLogFont(stored, record);
        }
        ar.WriteBytes(record, sizeof record);
        ar << static_cast<DWORD>(m_Colour);
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version > ArchiveVersion::QuorvexFont)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::QuorvexFont, "CQuorvexFont");
    double size = 0.0;
    if (version == 1)
        ar >> size;
    ar.ReadExact(record, sizeof record);
    LOGFONT font;
    DecodeLogFont(record, font, false);
    if (version == 0) // old files kept the height in hundredths of an inch
        size = std::fabs(static_cast<double>(font.lfHeight)) / 100.0;
    if (!IsDrawingCoordinate(size) || size < 0.0)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::QuorvexFont, "CQuorvexFont: size");
    DWORD colour = 0;
    ar >> colour;
    m_Size = size;
    m_LogFont = font;
    m_Colour = colour;
    Measure();
}
