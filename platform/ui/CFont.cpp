#include "platform/ui/CFont.h"

#include <cstring>

void SetFaceName(LOGFONT& font, const char* face)
{
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    if (face == nullptr)
        return;
    const std::size_t length = strnlen(face, LF_FACESIZE - 1);
    std::memcpy(font.lfFaceName, face, length);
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
