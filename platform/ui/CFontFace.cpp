#include "platform/ui/CFontFace.h"

#include "platform/core/TextEncoding.h"
#include "platform/ui/FallbackFontMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <mutex>

namespace {

struct FaceAlias {
    const char* name;
    CFontFace::Family family;
};

// Face names the program's drawings use, with the family that measures them. The first name
// of each family is the one the installed-font list shows first for it.
const FaceAlias kAliases[] = {
    {"Arial", CFontFace::Sans},
    {"Helvetica", CFontFace::Sans},
    {"Liberation Sans", CFontFace::Sans},
    {"Times New Roman", CFontFace::Serif},
    {"Times", CFontFace::Serif},
    {"Liberation Serif", CFontFace::Serif},
    {"Courier New", CFontFace::Mono},
    {"Courier", CFontFace::Mono},
    {"Liberation Mono", CFontFace::Mono},
};

// Names listed as installed: the metric-compatible names and the faces' own.
const FaceAlias kListedNames[] = {
    {"Arial", CFontFace::Sans},
    {"Courier New", CFontFace::Mono},
    {"Liberation Mono", CFontFace::Mono},
    {"Liberation Sans", CFontFace::Sans},
    {"Liberation Serif", CFontFace::Serif},
    {"Times New Roman", CFontFace::Serif},
};

const char* const kFileNames[3][4] = {
    {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"},
    {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf"},
    {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf", "LiberationMono-BoldItalic.ttf"},
};

const char* const kFamilyNames[3] = {"Sans", "Serif", "Mono"};

int StyleIndex(bool bold, bool italic) { return (bold ? 1 : 0) + (italic ? 2 : 0); }

int ClampToInt(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

struct FaceStyle {
    CFontFace::Family family;
    bool bold;
    bool italic;
};

FaceStyle StyleOf(const LOGFONT& font)
{
    return {CFontFace::FamilyOfFace(GetFaceName(font)), font.lfWeight >= 600, font.lfItalic != 0};
}

// FreeType library and face, released on every path.
struct FreeTypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeTypeFace()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

} // namespace

CFontFace::Family CFontFace::FamilyOfFace(const CString& faceName, bool* known)
{
    CString name(faceName);
    name.Trim();
    for (const FaceAlias& alias : kAliases) {
        if (name.CompareNoCase(alias.name) == 0) {
            if (known)
                *known = true;
            return alias.family;
        }
    }
    if (known)
        *known = false;
    return Sans;
}

const char* CFontFace::FileNameOf(Family family, bool bold, bool italic)
{
    return kFileNames[family][StyleIndex(bold, italic)];
}

const std::vector<std::string>& CFontFace::DefaultFolders()
{
    // fonts-liberation (and fonts-liberation2 on older releases) install here.
    static const std::vector<std::string> folders = {"/usr/share/fonts/truetype/liberation",
                                                     "/usr/share/fonts/truetype/liberation2"};
    return folders;
}

namespace {
std::string FindIn(const std::vector<std::string>& folders, const char* fileName)
{
    for (const std::string& folder : folders) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::path(folder) / fileName;
        if (std::filesystem::is_regular_file(path, error))
            return path.string();
    }
    return std::string();
}
} // namespace

std::string CFontFace::FindFile(Family family, bool bold, bool italic)
{
    return FindIn(DefaultFolders(), FileNameOf(family, bold, italic));
}

std::vector<std::pair<CString, CString>> CFontFace::ListInstalledFonts()
{
    static const char* const kStyleWords[4] = {"", " Bold", " Italic", " Bold Italic"};
    std::vector<std::pair<CString, CString>> list;
    for (const FaceAlias& alias : kListedNames) {
        for (int style = 0; style < 4; ++style) {
            const bool bold = (style & 1) != 0;
            const bool italic = (style & 2) != 0;
            if (FindFile(alias.family, bold, italic).empty())
                continue;
            list.emplace_back(CString(alias.name) + kStyleWords[style] + " (TrueType)",
                              CString(FileNameOf(alias.family, bold, italic)));
        }
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first.CompareNoCase(b.first) < 0; });
    return list;
}

std::shared_ptr<const CFontFace> CFontFace::LoadFile(const std::string& path)
{
    FreeTypeFace ft;
    if (FT_Init_FreeType(&ft.library) != 0)
        return nullptr;
    if (FT_New_Face(ft.library, path.c_str(), 0, &ft.face) != 0)
        return nullptr;
    FT_Face face = ft.face;
    if (!FT_IS_SFNT(face) || face->units_per_EM == 0 || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
        return nullptr;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (os2 == nullptr || hhea == nullptr || os2->version == 0xFFFF)
        return nullptr;

    std::shared_ptr<CFontFace> result(new CFontFace());
    result->m_FromFile = true;
    result->m_Source = path;
    result->m_UnitsPerEm = face->units_per_EM;
    result->m_WinAscent = os2->usWinAscent;
    result->m_WinDescent = os2->usWinDescent;
    result->m_Ascender = hhea->Ascender;
    result->m_Descender = hhea->Descender;
    result->m_LineGap = hhea->Line_Gap;
    result->m_AvgCharWidth = os2->xAvgCharWidth;
    result->m_MaxAdvance = hhea->advance_Width_Max;

    FT_Fixed advance = 0;
    if (FT_Get_Advance(face, 0, FT_LOAD_NO_SCALE, &advance) == 0)
        result->m_DefaultAdvance = static_cast<int>(advance);
    FT_UInt glyph = 0;
    for (FT_ULong cp = FT_Get_First_Char(face, &glyph); glyph != 0; cp = FT_Get_Next_Char(face, cp, &glyph)) {
        // Control characters take the missing-character advance, as in the fixed table.
        if (cp < 0x20)
            continue;
        if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) == 0)
            result->m_Advances.emplace(static_cast<char32_t>(cp), static_cast<int>(advance));
    }
    return result;
}

std::shared_ptr<const CFontFace> CFontFace::FromTable(Family family, bool bold, bool italic)
{
    const FallbackFontMetrics* entry = nullptr;
    for (const FallbackFontMetrics& candidate : FallbackFontTable) {
        if (std::string_view(candidate.m_Family) == kFamilyNames[family] && candidate.m_Bold == bold &&
            candidate.m_Italic == italic)
            entry = &candidate;
    }
    std::shared_ptr<CFontFace> result(new CFontFace());
    if (entry == nullptr)
        return result; // cannot happen: the table covers every family and style
    result->m_FromFile = false;
    result->m_Source = std::string("fixed metrics of ") + FileNameOf(family, bold, italic);
    result->m_UnitsPerEm = entry->m_UnitsPerEm;
    result->m_WinAscent = entry->m_WinAscent;
    result->m_WinDescent = entry->m_WinDescent;
    result->m_Ascender = entry->m_Ascender;
    result->m_Descender = entry->m_Descender;
    result->m_LineGap = entry->m_LineGap;
    result->m_AvgCharWidth = entry->m_AvgCharWidth;
    result->m_MaxAdvance = entry->m_MaxAdvance;
    result->m_DefaultAdvance = entry->m_DefaultAdvance;
    for (int i = 0; i < 224; ++i) {
        if (entry->m_Advances[i] != 0)
            result->m_Advances.emplace(TextEncoding::Cp1252ToCodePoint(static_cast<unsigned char>(0x20 + i)),
                                       entry->m_Advances[i]);
    }
    return result;
}

std::shared_ptr<const CFontFace> CFontFace::Resolve(const LOGFONT& font, const std::vector<std::string>& folders)
{
    const FaceStyle style = StyleOf(font);
    const std::string path = FindIn(folders, FileNameOf(style.family, style.bold, style.italic));
    if (!path.empty()) {
        if (std::shared_ptr<const CFontFace> face = LoadFile(path))
            return face;
    }
    return FromTable(style.family, style.bold, style.italic);
}

std::shared_ptr<const CFontFace> CFontFace::Find(const LOGFONT& font)
{
    // Twelve faces at most; each is read once and is immutable afterwards.
    static std::mutex mutex;
    static std::array<std::shared_ptr<const CFontFace>, 12> faces;
    const FaceStyle style = StyleOf(font);
    const std::size_t slot = static_cast<std::size_t>(style.family) * 4 + StyleIndex(style.bold, style.italic);
    std::lock_guard<std::mutex> lock(mutex);
    if (!faces[slot])
        faces[slot] = Resolve(font, DefaultFolders());
    return faces[slot];
}

int CFontFace::Scale(long long designUnits, int emHeight) const
{
    const long long product = designUnits * emHeight;
    const long long upm = m_UnitsPerEm;
    const long long magnitude = (2 * (product < 0 ? -product : product) + upm) / (2 * upm);
    return ClampToInt(product < 0 ? -magnitude : magnitude);
}

int CFontFace::EmHeight(LONG logicalHeight) const
{
    long long cell = logicalHeight;
    if (logicalHeight < 0)
        return ClampToInt(-static_cast<long long>(logicalHeight));
    if (logicalHeight == 0)
        cell = 16;
    const long long extent = static_cast<long long>(m_WinAscent) + m_WinDescent;
    if (extent <= 0)
        return ClampToInt(cell);
    return std::max(1, ClampToInt((2 * cell * m_UnitsPerEm + extent) / (2 * extent)));
}

TEXTMETRIC CFontFace::GetTextMetrics(const LOGFONT& font) const
{
    const int em = EmHeight(font.lfHeight);
    TEXTMETRIC tm;
    tm.tmAscent = Scale(m_WinAscent, em);
    tm.tmDescent = Scale(m_WinDescent, em);
    tm.tmHeight = ClampToInt(static_cast<long long>(tm.tmAscent) + tm.tmDescent);
    tm.tmInternalLeading = ClampToInt(static_cast<long long>(tm.tmHeight) - em);
    const long long gap =
        static_cast<long long>(m_LineGap) - ((static_cast<long long>(m_WinAscent) + m_WinDescent) - (m_Ascender - m_Descender));
    tm.tmExternalLeading = Scale(std::max(0LL, gap), em);
    tm.tmAveCharWidth = Scale(m_AvgCharWidth, em);
    tm.tmMaxCharWidth = Scale(m_MaxAdvance, em);
    tm.tmWeight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight;
    tm.tmItalic = font.lfItalic ? 1 : 0;
    tm.tmUnderlined = font.lfUnderline ? 1 : 0;
    tm.tmStruckOut = font.lfStrikeOut ? 1 : 0;
    tm.tmCharSet = font.lfCharSet;
    return tm;
}

int CFontFace::GetAdvanceUnits(char32_t codePoint) const
{
    const auto it = m_Advances.find(codePoint);
    return it != m_Advances.end() ? it->second : m_DefaultAdvance;
}

int CFontFace::GetCharWidth(char32_t codePoint, int emHeight) const
{
    return Scale(GetAdvanceUnits(codePoint), emHeight);
}

CSize CFontFace::GetTextExtent(const LOGFONT& font, const CString& text) const
{
    const int em = EmHeight(font.lfHeight);
    const std::string_view utf8 = text.view();
    long long width = 0;
    for (std::size_t pos = 0; pos < utf8.size();)
        width += GetCharWidth(TextEncoding::NextCodePoint(utf8, pos), em);
    return CSize(ClampToInt(width), GetTextMetrics(font).tmHeight);
}
