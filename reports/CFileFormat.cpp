#include "reports/CFileFormat.h"

#include "platform/core/MessageBox.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

CFileFormat::CFileFormat(const char* path, bool keepWritable) : m_Path(path), m_bKeepWritable(keepWritable) {}

CFileFormat::~CFileFormat()
{
    if (m_bOpen)
        Close();
}

bool CFileFormat::SetWritable(bool writable)
{
    std::error_code error;
    const fs::path path(m_Path.str());
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status))
        return false;
    constexpr fs::perms writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const bool readOnly = (status.permissions() & fs::perms::owner_write) == fs::perms::none;
    if (writable && readOnly)
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
    else if (!writable && !readOnly)
        fs::permissions(path, writeBits, fs::perm_options::remove, error);
    return !error;
}

void CFileFormat::Delete()
{
    if (!SetWritable(true))
        return;
    std::error_code error;
    fs::remove(fs::path(m_Path.str()), error);
}

bool CFileFormat::Open()
{
    SetWritable(true);
    m_bFailed = false;
    m_bOpen = m_File.Open(m_Path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    return m_bOpen;
}

bool CFileFormat::Close()
{
    if (!m_bOpen)
        return !m_bFailed;
    Flush();
    try {
        m_File.Close();
    } catch (const CFileException&) {
        m_bFailed = true;
        m_File.Abort();
    }
    m_bOpen = false;
    SetWritable(m_bKeepWritable);
    return !m_bFailed;
}

bool CFileFormat::Flush()
{
    if (m_bOpen && m_Used > 0 && !m_bFailed) {
        try {
            m_File.Write(m_Buffer.get(), static_cast<UINT>(m_Used));
        } catch (const CFileException&) {
            m_bFailed = true;
        }
    }
    m_Used = 0;
    return !m_bFailed;
}

void CFileFormat::Write(const void* data, int length)
{
    if (length <= 0)
        return;
    if (m_Capacity - m_Used < length) {
        const int capacity = m_Capacity + length + 1000;
        auto grown = std::make_unique<BYTE[]>(static_cast<std::size_t>(capacity));
        if (m_Used > 0)
            std::memcpy(grown.get(), m_Buffer.get(), static_cast<std::size_t>(m_Used));
        m_Buffer = std::move(grown);
        m_Capacity = capacity;
    }
    std::memcpy(m_Buffer.get() + m_Used, data, static_cast<std::size_t>(length));
    m_Used += length;
}

void CFileFormat::WriteByte(BYTE value)
{
    Write(&value, 1);
}

void CFileFormat::WriteBytes(BYTE value, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
        Write(&value, 1);
}

void CFileFormat::WriteWord(WORD value)
{
    const BYTE bytes[2] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)};
    Write(bytes, 2);
}

void CFileFormat::WriteDword(DWORD value)
{
    BYTE bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<BYTE>(value >> (8 * i));
    Write(bytes, 4);
}

void CFileFormat::WriteDouble(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    BYTE bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<BYTE>(bits >> (8 * i));
    Write(bytes, 8);
}

void CFileFormat::WriteString(const char* text)
{
    if (text)
        Write(text, static_cast<int>(std::strlen(text)));
}

void CFileFormat::WriteStringZ(const char* text)
{
    WriteString(text);
    WriteByte(0);
}

void CFileFormat::WriteByteString(const char* text)
{
    const std::size_t length = text ? std::strlen(text) : 0;
    WriteByte(static_cast<BYTE>(length));
    Write(text, static_cast<int>(std::min<std::size_t>(length, 255)));
}

void CFileFormat::WriteWordString(const char* text)
{
    const std::size_t length = text ? std::strlen(text) : 0;
    WriteWord(static_cast<WORD>(length));
    Write(text, static_cast<int>(std::min<std::size_t>(length, 65535)));
}

void CFileFormat::WriteAt(const void* data, int length, int offset)
{
    if (length <= 0 || offset < 0 || offset + length > m_Used)
        return;
    std::memcpy(m_Buffer.get() + offset, data, static_cast<std::size_t>(length));
}

void CFileFormat::PatchWord(WORD value, int offset)
{
    const BYTE bytes[2] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)};
    WriteAt(bytes, 2, offset);
}

void CFileFormat::ReportCannotCreate() const
{
    CString message;
    message.Format("Unable to create %s", m_Path.GetString());
    AfxMessageBox(message);
}
