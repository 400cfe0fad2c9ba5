#include "platform/core/CArchive.h"

#include "platform/core/TextEncoding.h"

#include <algorithm>
#include <limits>
#include <string>

CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_file(file),
      m_loading((mode & load) != 0),
      m_noFlushOnDelete((mode & bNoFlushOnDelete) != 0),
      m_bufferSize(static_cast<std::size_t>(std::max(bufferSize, 128)))
{
    if (!m_file)
        AfxThrowInvalidArgException();
    m_buffer.reset(new BYTE[m_bufferSize]);
    m_cur = m_buffer.get();
    // Loading starts with nothing read ahead; storing with the whole buffer free.
    m_lim = m_loading ? m_cur : m_cur + m_bufferSize;
    m_strFileName = m_file->GetFilePath();
}

CArchive::~CArchive()
{
    if (!m_closed && !m_loading && !m_noFlushOnDelete) {
        try {
            Flush();
        } catch (const CException&) {
        }
    }
}

void CArchive::ThrowArchive(CArchiveException::Cause cause) const
{
    AfxThrowArchiveException(cause, m_strFileName);
}

void CArchive::Flush()
{
    if (m_closed)
        return;
    if (m_loading) {
        const std::size_t ahead = static_cast<std::size_t>(m_lim - m_cur);
        if (ahead)
            m_file->Seek(-static_cast<LONGLONG>(ahead), CFile::current);
        m_cur = m_lim = m_buffer.get();
    } else {
        const std::size_t used = static_cast<std::size_t>(m_cur - m_buffer.get());
        m_cur = m_buffer.get();
        if (used)
            m_file->Write(m_buffer.get(), static_cast<UINT>(used));
        m_file->Flush();
    }
}

void CArchive::Close()
{
    Flush();
    m_closed = true;
}

void CArchive::Abort()
{
    m_closed = true;
}

void CArchive::FillBuffer()
{
    // Keep unread bytes, then read as much as fits.
    const std::size_t left = static_cast<std::size_t>(m_lim - m_cur);
    if (left && m_cur != m_buffer.get())
        std::memmove(m_buffer.get(), m_cur, left);
    m_cur = m_buffer.get();
    m_lim = m_cur + left;
    const UINT n = m_file->Read(m_lim, static_cast<UINT>(m_bufferSize - left));
    m_lim += n;
}

UINT CArchive::Read(void* buffer, UINT count)
{
    if (!m_loading)
        ThrowArchive(CArchiveException::writeOnly);
    auto* out = static_cast<BYTE*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        if (m_cur == m_lim) {
            // Large reads bypass the buffer.
            if (count - done >= m_bufferSize) {
                const UINT n = m_file->Read(out + done, static_cast<UINT>(count - done));
                done += n;
                break;
            }
            FillBuffer();
            if (m_cur == m_lim)
                break;
        }
        const std::size_t n = std::min<std::size_t>(count - done, static_cast<std::size_t>(m_lim - m_cur));
        std::memcpy(out + done, m_cur, n);
        m_cur += n;
        done += n;
    }
    return static_cast<UINT>(done);
}

void CArchive::ReadExactSlow(void* buffer, std::size_t count)
{
    if (!m_loading)
        ThrowArchive(CArchiveException::writeOnly);
    auto* out = static_cast<BYTE*>(buffer);
    while (count > 0) {
        const UINT chunk = static_cast<UINT>(std::min<std::size_t>(count, 0x40000000));
        const UINT n = Read(out, chunk);
        if (n != chunk)
            ThrowArchive(CArchiveException::endOfFile);
        out += n;
        count -= n;
    }
}

void CArchive::Write(const void* buffer, UINT count)
{
    WriteBytes(buffer, count);
}

void CArchive::WriteSlow(const void* buffer, std::size_t count)
{
    if (m_loading)
        ThrowArchive(CArchiveException::readOnly);
    const auto* in = static_cast<const BYTE*>(buffer);
    while (count > 0) {
        const std::size_t room = static_cast<std::size_t>(m_lim - m_cur);
        if (room == 0) {
            Flush();
            if (count >= m_bufferSize) { // large writes bypass the buffer
                m_file->Write(in, static_cast<UINT>(std::min<std::size_t>(count, 0x40000000)));
                const std::size_t n = std::min<std::size_t>(count, 0x40000000);
                in += n;
                count -= n;
            }
            continue;
        }
        const std::size_t n = std::min(room, count);
        std::memcpy(m_cur, in, n);
        m_cur += n;
        in += n;
        count -= n;
    }
}

ULONGLONG CArchive::GetRemaining() const
{
    if (!m_loading)
        return 0;
    const ULONGLONG length = m_file->GetLength();
    const ULONGLONG position = m_file->GetPosition();
    const ULONGLONG inFile = length > position ? length - position : 0;
    return inFile + static_cast<ULONGLONG>(m_lim - m_cur);
}

void CArchive::CheckCount(ULONGLONG count, ULONGLONG bytesEach) const
{
    if (count == 0)
        return;
    if (bytesEach == 0)
        bytesEach = 1;
    // Most counts are satisfied by what is already buffered; only the rest asks the file.
    const auto buffered = static_cast<ULONGLONG>(m_lim - m_cur);
    if (m_loading && count <= buffered / bytesEach)
        return;
    const ULONGLONG remaining = GetRemaining();
    if (count > remaining / bytesEach)
        ThrowArchive(CArchiveException::endOfFile);
}

ULONGLONG CArchive::ReadStringLength(bool& unicode)
{
    unicode = false;
    BYTE b = 0;
    *this >> b;
    if (b < 0xFF)
        return b;
    WORD w = 0;
    *this >> w;
    if (w == 0xFFFE) {
        unicode = true;
        *this >> b;
        if (b < 0xFF)
            return b;
        *this >> w;
    }
    if (w < 0xFFFF)
        return w;
    DWORD d = 0;
    *this >> d;
    if (d < 0xFFFFFFFFu)
        return d;
    ULONGLONG q = 0;
    *this >> q;
    return q;
}

void CArchive::WriteStringLength(ULONGLONG length, bool unicode)
{
    if (unicode) {
        *this << static_cast<BYTE>(0xFF);
        *this << static_cast<WORD>(0xFFFE);
    }
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF);
        *this << static_cast<WORD>(length);
    } else if (length < 0xFFFFFFFFu) {
        *this << static_cast<BYTE>(0xFF);
        *this << static_cast<WORD>(0xFFFF);
        *this << static_cast<DWORD>(length);
    } else {
        *this << static_cast<BYTE>(0xFF);
        *this << static_cast<WORD>(0xFFFF);
        *this << static_cast<DWORD>(0xFFFFFFFFu);
        *this << static_cast<ULONGLONG>(length);
    }
}

void CArchive::WriteCString(const CString& text)
{
    const std::string& s = text.str();
    bool ascii = true;
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        WriteStringLength(s.size(), false);
        WriteBytes(s.data(), s.size());
        return;
    }
    std::string single;
    if (TextEncoding::Utf8ToCp1252(s, single)) {
        WriteStringLength(single.size(), false);
        WriteBytes(single.data(), single.size());
        return;
    }
    const std::u16string wide = TextEncoding::Utf8ToUtf16(s);
    WriteStringLength(wide.size(), true);
    for (char16_t c : wide)
        *this << static_cast<WORD>(c);
}

CString CArchive::ReadCString()
{
    bool unicode = false;
    const ULONGLONG length = ReadStringLength(unicode);
    CheckCount(length, unicode ? 2 : 1);
    if (length == 0)
        return CString();
    if (!unicode) {
        std::string bytes(static_cast<std::size_t>(length), '\0');
        ReadExact(bytes.data(), bytes.size());
        for (char c : bytes) {
            if (static_cast<unsigned char>(c) >= 0x80)
                return CString(TextEncoding::Cp1252ToUtf8(bytes));
        }
        return CString(std::move(bytes));
    }
    std::u16string wide(static_cast<std::size_t>(length), u'\0');
    for (char16_t& c : wide) {
        WORD w = 0;
        *this >> w;
        c = static_cast<char16_t>(w);
    }
    return CString(TextEncoding::Utf16ToUtf8(wide));
}
