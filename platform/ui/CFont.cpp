#include "platform/ui/CFont.h"

#include "platform/core/TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

void SetFaceName(LOGFONT& font, const char* face)
{
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    if (face == nullptr)
        return;
    const std::size_t length = strnlen(face, LF_FACESIZE - 1);
    std::memcpy(font.lfFaceName, face, length);
}

namespace {

void PutLong(BYTE*& out, LONG value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        *out++ = static_cast<BYTE>(v >> (8 * i));
}

LONG GetLong(const BYTE*& in)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(*in++) << (8 * i);
    return static_cast<LONG>(v);
}

} // namespace

bool EncodeLogFont(const LOGFONT& font, BYTE out[LogFontRecordSize])
{
    std::string face;
    if (!TextEncoding::Utf8ToCp1252(GetFaceName(font).str(), face) || face.size() >= LF_FACESIZE)
        return false;
    BYTE* p = out;
    for (LONG field : {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight})
        PutLong(p, field);
    for (BYTE field : {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision,
                       font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily})
        *p++ = field;
    std::memset(p, 0, LF_FACESIZE);
    std::memcpy(p, face.data(), face.size());
    return true;
}

bool DecodeLogFont(const BYTE in[LogFontRecordSize], LOGFONT& font, bool strictFaceName)
{
    const BYTE* faceBytes = in + 28;
    const BYTE* faceEnd = std::find(faceBytes, faceBytes + LF_FACESIZE, BYTE{0});
    if (strictFaceName && faceEnd == faceBytes + LF_FACESIZE)
        return false;
    std::string face = TextEncoding::Cp1252ToUtf8(
        std::string_view(reinterpret_cast<const char*>(faceBytes), static_cast<std::size_t>(faceEnd - faceBytes)));
    if (face.size() > LF_FACESIZE || (strictFaceName && face.size() >= LF_FACESIZE)) {
        if (strictFaceName)
            return false;
        std::size_t cut = LF_FACESIZE;
        while (cut > 0 && (static_cast<unsigned char>(face[cut]) & 0xC0) == 0x80)
            --cut;
        face.resize(cut);
    }
    LOGFONT read;
    const BYTE* p = in;
    read.lfHeight = GetLong(p);
    read.lfWidth = GetLong(p);
    read.lfEscapement = GetLong(p);
    read.lfOrientation = GetLong(p);
    read.lfWeight = GetLong(p);
    read.lfItalic = *p++;
    read.lfUnderline = *p++;
    read.lfStrikeOut = *p++;
    read.lfCharSet = *p++;
    read.lfOutPrecision = *p++;
    read.lfClipPrecision = *p++;
    read.lfQuality = *p++;
    read.lfPitchAndFamily = *p++;
    std::memcpy(read.lfFaceName, face.data(), face.size());
    font = read;
    return true;
}

CString GetFaceName(const LOGFONT& font)
{
    return CString(font.lfFaceName, static_cast<int>(strnlen(font.lfFaceName, LF_FACESIZE)));
}

bool CFont::CreateFontIndirect(const LOGFONT* font)
{
    if (!CanCreate() || font == nullptr)
        return false;
    m_Font = *font;
    MarkCreated();
    return true;
}

bool CFont::GetLogFont(LOGFONT* font) const
{
    if (!GetSafeHandle() || font == nullptr)
        return false;
    *font = m_Font;
    return true;
}

void CFont::MakeStock(const LOGFONT& font)
{
    m_Font = font;
    MarkStock();
}
