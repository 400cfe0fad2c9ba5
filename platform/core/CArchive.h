// Buffered binary archive over a CFile, in little-endian byte order with IEEE doubles and
// the framework's length-prefixed strings.
//
// Strings: a CString is written in the single-byte form (Windows-1252) when every character
// has a byte there, otherwise in the Unicode form (0xFF 0xFFFE marker, UTF-16LE). Lengths are
// one byte below 0xFF; else 0xFF and a WORD below 0xFFFE; else 0xFF 0xFFFF and a DWORD.
// Both forms and every length form are read.
//
// Damaged input: reading past the end and any count that exceeds what the rest of the stream
// can hold throw CArchiveException(endOfFile) before anything is allocated.
#pragma once

#include "platform/core/CFile.h"
#include "platform/core/CString.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TextEncoding.h"
#include "platform/core/Types.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

class CDocument;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* file, UINT mode, int bufferSize = 65536);
    // A storing archive is flushed here unless it was aborted or bNoFlushOnDelete was given;
    // errors at this point are swallowed (call Close to see them).
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }

    // Storing: writes the buffered bytes to the file. Loading: moves the file back to the
    // archive's logical read position and drops what was read ahead.
    void Flush();
    void Close();
    void Abort();

    // Raw bytes. Read returns how many bytes were available (fewer at the end of the stream).
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    // Exactly count bytes or CArchiveException(endOfFile).
    void ReadExact(void* buffer, std::size_t count)
    {
        if (m_getEnd > m_cur && static_cast<std::size_t>(m_getEnd - m_cur) >= count) {
            std::memcpy(buffer, m_cur, count);
            m_cur += count;
            return;
        }
        ReadExactSlow(buffer, count);
    }
    void WriteBytes(const void* buffer, std::size_t count)
    {
        if (m_putEnd > m_cur && static_cast<std::size_t>(m_putEnd - m_cur) >= count) {
            std::memcpy(m_cur, buffer, count);
            m_cur += count;
            return;
        }
        WriteSlow(buffer, count);
    }

    // Bytes left to read: what is buffered plus what the file holds past its position.
    ULONGLONG GetRemaining() const;
    // Throws CArchiveException(endOfFile) unless count items of at least bytesEach bytes can
    // still be read. Call it on every count that comes from a file before sizing anything.
    void CheckCount(ULONGLONG count, ULONGLONG bytesEach) const;

    // Strings
    void WriteCString(const CString& text);
    CString ReadCString();

    CArchive& operator<<(BYTE v) { return Put(v); }
    CArchive& operator<<(char v) { return Put(v); }
    CArchive& operator<<(bool v) { return Put(static_cast<BYTE>(v ? 1 : 0)); }
    CArchive& operator<<(std::int16_t v) { return Put(v); }
    CArchive& operator<<(WORD v) { return Put(v); }
    CArchive& operator<<(int v) { return Put(v); }
    CArchive& operator<<(DWORD v) { return Put(v); }
    CArchive& operator<<(LONGLONG v) { return Put(v); }
    CArchive& operator<<(ULONGLONG v) { return Put(v); }
    CArchive& operator<<(float v) { return Put(v); }
    CArchive& operator<<(double v) { return Put(v); }
    CArchive& operator<<(const CString& v)
    {
        WriteCString(v);
        return *this;
    }
    CArchive& operator<<(const char* v)
    {
        WriteCString(CString(v));
        return *this;
    }

    CArchive& operator>>(BYTE& v) { return Get(v); }
    CArchive& operator>>(char& v) { return Get(v); }
    CArchive& operator>>(bool& v)
    {
        BYTE b = 0;
        Get(b);
        v = b != 0;
        return *this;
    }
    CArchive& operator>>(std::int16_t& v) { return Get(v); }
    CArchive& operator>>(WORD& v) { return Get(v); }
    CArchive& operator>>(int& v) { return Get(v); }
    CArchive& operator>>(DWORD& v) { return Get(v); }
    CArchive& operator>>(LONGLONG& v) { return Get(v); }
    CArchive& operator>>(ULONGLONG& v) { return Get(v); }
    CArchive& operator>>(float& v) { return Get(v); }
    CArchive& operator>>(double& v) { return Get(v); }
    CArchive& operator>>(CString& v)
    {
        ReadStringInto(v.str());
        return *this;
    }

    // The path of the archive's file; empty for memory streams.
    CString m_strFileName;
    // The document being read or written, when there is one.
    CDocument* m_pDocument = nullptr;

private:
    template <typename T>
    CArchive& Put(T v)
    {
        static_assert(std::endian::native == std::endian::little, "archive byte order assumes a little-endian host");
        if (m_putEnd - m_cur >= static_cast<std::ptrdiff_t>(sizeof(T))) {
            std::memcpy(m_cur, &v, sizeof(T));
            m_cur += sizeof(T);
            return *this;
        }
        // The value goes to the slow path in a register, so the fast path stores nothing but
        // the bytes themselves.
        static_assert(sizeof(T) <= sizeof(std::uint64_t));
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof(T));
        WriteValueSlow(bits, sizeof(T));
        return *this;
    }
    template <typename T>
    CArchive& Get(T& v)
    {
        if (m_getEnd - m_cur >= static_cast<std::ptrdiff_t>(sizeof(T))) {
            std::memcpy(&v, m_cur, sizeof(T));
            m_cur += sizeof(T);
            return *this;
        }
        // The value comes back from the slow path in a register, so the caller's variable
        // need not live in memory.
        static_assert(sizeof(T) <= sizeof(std::uint64_t));
        const std::uint64_t bits = ReadValueSlow(sizeof(T));
        std::memcpy(&v, &bits, sizeof(T));
        return *this;
    }

    void ReadExactSlow(void* buffer, std::size_t count);
    void WriteSlow(const void* buffer, std::size_t count);
    // Reads size bytes (at most 8) through ReadExactSlow, as the low bytes of the answer.
    std::uint64_t ReadValueSlow(std::size_t size);
    // Writes the first size bytes of bits (little-endian) through WriteSlow.
    void WriteValueSlow(std::uint64_t bits, std::size_t size);
    void FillBuffer();
    [[noreturn]] void ThrowArchive(CArchiveException::Cause cause) const;
    ULONGLONG ReadStringLength(bool& unicode);
    // Reads a string into out; out is left as it was when the read throws. Most names in a
    // file are short ones in the single-byte form, with a whole window of bytes buffered after
    // their length: those are read here, without a branch on their length (only a loading
    // archive has bytes ahead), and everything else by ReadOtherStringInto.
    void ReadStringInto(std::string& out)
    {
        if (m_getEnd - m_cur > static_cast<std::ptrdiff_t>(TextEncoding::ShortBytes) &&
            m_cur[0] <= TextEncoding::ShortBytes) {
            const BYTE* bytes = m_cur + 1;
            m_cur += std::size_t{m_cur[0]} + 1;
            TextEncoding::Cp1252ToUtf8Short(bytes, static_cast<std::size_t>(m_cur - bytes), out);
            return;
        }
        ReadOtherStringInto(out);
    }
    void ReadOtherStringInto(std::string& out);
    void WriteStringLength(ULONGLONG length, bool unicode);

    CFile* m_file;
    bool m_loading;
    bool m_noFlushOnDelete;
    bool m_closed = false;
    std::unique_ptr<BYTE[]> m_buffer;
    std::size_t m_bufferSize;
    // The fast paths test only the limit of their own direction: the other one stays at the
    // start of the buffer, which the position never goes below, so a read from a storing
    // archive (or a write to a loading one) always takes the slow path, which refuses it.
    BYTE* m_cur;
    BYTE* m_getEnd; // loading: end of the bytes read ahead; storing: start of the buffer
    BYTE* m_putEnd; // storing: end of the buffer; loading: start of the buffer
};
