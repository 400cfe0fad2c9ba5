#include "platform/core/CArchive.h"

#include "platform/core/TextEncoding.h"

#include <algorithm>
#include <cstdint>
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
    m_getEnd = m_cur;
    m_putEnd = m_loading ? m_cur : m_cur + m_bufferSize;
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
        const std::size_t ahead = static_cast<std::size_t>(m_getEnd - m_cur);
        if (ahead)
            m_file->Seek(-static_cast<LONGLONG>(ahead), CFile::current);
        m_cur = m_getEnd = m_buffer.get();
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
    const std::size_t left = static_cast<std::size_t>(m_getEnd - m_cur);
    if (left && m_cur != m_buffer.get())
        std::memmove(m_buffer.get(), m_cur, left);
    m_cur = m_buffer.get();
    m_getEnd = m_cur + left;
    const UINT n = m_file->Read(m_getEnd, static_cast<UINT>(m_bufferSize - left));
    m_getEnd += n;
}

UINT CArchive::Read(void* buffer, UINT count)
{
    if (!m_loading)
        ThrowArchive(CArchiveException::writeOnly);
    auto* out = static_cast<BYTE*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        if (m_cur == m_getEnd) {
            // Large reads bypass the buffer.
            if (count - done >= m_bufferSize) {
                const UINT n = m_file->Read(out + done, static_cast<UINT>(count - done));
                done += n;
                break;
            }
            FillBuffer();
            if (m_cur == m_getEnd)
                break;
        }
        const std::size_t n = std::min<std::size_t>(count - done, static_cast<std::size_t>(m_getEnd - m_cur));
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

std::uint64_t CArchive::ReadValueSlow(std::size_t size)
{
    std::uint64_t bits = 0;
    ReadExactSlow(&bits, size);
    return bits;
}

void CArchive::WriteValueSlow(std::uint64_t bits, std::size_t size)
{
    WriteSlow(&bits, size);
}

void CArchive::WriteSlow(const void* buffer, std::size_t count)
{
    if (m_loading)
        ThrowArchive(CArchiveException::readOnly);
    const auto* in = static_cast<const BYTE*>(buffer);
    while (count > 0) {
        const std::size_t room = static_cast<std::size_t>(m_putEnd - m_cur);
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
    return inFile + static_cast<ULONGLONG>(m_getEnd - m_cur);
}

void CArchive::CheckCount(ULONGLONG count, ULONGLONG bytesEach) const
{
    if (count == 0)
        return;
    if (bytesEach == 0)
        bytesEach = 1;
    // Most counts are satisfied by what is already buffered; only the rest asks the file.
    if (m_loading && count <= static_cast<ULONGLONG>(m_getEnd - m_cur) / bytesEach)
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

namespace {

// Room for a converted text: on the stack for the short names that make up most archives.
template <typename T>
class ScratchBuffer {
public:
    explicit ScratchBuffer(std::size_t size) : m_heap(size > kInline ? new T[size] : nullptr) {}
    T* data() { return m_heap ? m_heap.get() : m_inline; }

private:
    static constexpr std::size_t kInline = 256;
    T m_inline[kInline];
    std::unique_ptr<T[]> m_heap;
};

// True when none of the n bytes (at most 16) is above 0x7F: two overlapping words, or
// single bytes below 4, so short names need no loop.
bool IsShortAscii(const void* text, std::size_t n)
{
    const auto* p = static_cast<const BYTE*>(text);
    if (n >= 8) {
        std::uint64_t head = 0, tail = 0;
        std::memcpy(&head, p, 8);
        std::memcpy(&tail, p + n - 8, 8);
        return ((head | tail) & 0x8080808080808080ull) == 0;
    }
    if (n >= 4) {
        std::uint32_t head = 0, tail = 0;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        return ((head | tail) & 0x80808080u) == 0;
    }
    unsigned high = 0;
    for (std::size_t i = 0; i < n; ++i)
        high |= p[i];
    return high < 0x80;
}

// Copies n bytes (at most 16) the same way, without a call for a few bytes.
void CopyShort(BYTE* dst, const char* src, std::size_t n)
{
    if (n >= 8) {
        std::uint64_t head = 0, tail = 0;
        std::memcpy(&head, src, 8);
        std::memcpy(&tail, src + n - 8, 8);
        std::memcpy(dst, &head, 8);
        std::memcpy(dst + n - 8, &tail, 8);
    } else if (n >= 4) {
        std::uint32_t head = 0, tail = 0;
        std::memcpy(&head, src, 4);
        std::memcpy(&tail, src + n - 4, 4);
        std::memcpy(dst, &head, 4);
        std::memcpy(dst + n - 4, &tail, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            dst[i] = static_cast<BYTE>(src[i]);
    }
}

} // namespace

void CArchive::WriteCString(const CString& text)
{
    const std::string_view s = text.view();
    // Neither form takes more bytes (or UTF-16 units) than the UTF-8 text. A short text that
    // fits the buffer converts straight into it, behind its one-byte length.
    if (!m_loading && s.size() < 0xFF && static_cast<std::size_t>(m_putEnd - m_cur) > s.size()) {
        if (s.size() <= 16 && IsShortAscii(s.data(), s.size())) {
            m_cur[0] = static_cast<BYTE>(s.size());
            CopyShort(m_cur + 1, s.data(), s.size());
            m_cur += s.size() + 1;
            return;
        }
        const std::size_t n = TextEncoding::Utf8ToCp1252(s, reinterpret_cast<char*>(m_cur + 1));
        if (n != TextEncoding::npos) {
            m_cur[0] = static_cast<BYTE>(n);
            m_cur += n + 1;
            return;
        }
    } else {
        ScratchBuffer<char> single(s.size());
        const std::size_t n = TextEncoding::Utf8ToCp1252(s, single.data());
        if (n != TextEncoding::npos) {
            WriteStringLength(n, false);
            WriteBytes(single.data(), n);
            return;
        }
    }
    ScratchBuffer<char16_t> wide(s.size());
    const std::size_t units = TextEncoding::Utf8ToUtf16(s, wide.data());
    WriteStringLength(units, true);
    // UTF-16LE: the host is little-endian (see Put).
    WriteBytes(wide.data(), units * sizeof(char16_t));
}

CString CArchive::ReadCString()
{
    CString text;
    ReadStringInto(text.str());
    return text;
}

void CArchive::ReadOtherStringInto(std::string& out)
{
    // The other common cases: a short string, all of it in the buffer, in the single-byte form
    // (length byte, bytes) or in the Unicode form (FF FE FF, length byte, UTF-16LE units).
    if (m_loading && m_cur != m_getEnd) {
        const auto buffered = static_cast<std::size_t>(m_getEnd - m_cur);
        const std::size_t n = m_cur[0];
        if (n < 0xFF && buffered > n) {
            const auto* bytes = reinterpret_cast<const char*>(m_cur + 1);
            m_cur += n + 1;
            if (n <= 16 && IsShortAscii(bytes, n))
                out.assign(bytes, n);
            else
                TextEncoding::Cp1252ToUtf8(std::string_view(bytes, n), out);
            return;
        }
        if (n == 0xFF && buffered >= 4 && m_cur[1] == 0xFE && m_cur[2] == 0xFF && m_cur[3] < 0xFF &&
            buffered >= 4 + 2 * std::size_t{m_cur[3]}) {
            const std::size_t units = m_cur[3];
            const BYTE* bytes = m_cur + 4;
            m_cur += 4 + 2 * units;
            TextEncoding::Utf16LeToUtf8(bytes, units, out);
            return;
        }
    }
    bool unicode = false;
    const ULONGLONG length = ReadStringLength(unicode);
    CheckCount(length, unicode ? 2 : 1);
    // CheckCount has bounded the length by what the stream still holds.
    const auto size = static_cast<std::size_t>(length) * (unicode ? 2 : 1);
    const BYTE* bytes = m_cur;
    std::unique_ptr<BYTE[]> spill;
    if (static_cast<std::size_t>(m_getEnd - m_cur) >= size) { // decode straight from the buffer
        m_cur += size;
    } else {
        spill.reset(new BYTE[size]);
        ReadExact(spill.get(), size);
        bytes = spill.get();
    }
    if (unicode)
        TextEncoding::Utf16LeToUtf8(bytes, static_cast<std::size_t>(length), out);
    else
        TextEncoding::Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes), size), out);
}
