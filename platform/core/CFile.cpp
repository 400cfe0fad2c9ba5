#include "platform/core/CFile.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/mman.h>
#endif

CFile::CFile(const char* path, UINT openFlags)
{
    CFileException error;
    if (!Open(path, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CFile::Open(const char* path, UINT openFlags, CFileException* error)
{
    if (m_fd >= 0)
        Close();
    m_strFileName = path ? path : "";
    int flags = 0;
    switch (openFlags & 3) {
    case modeWrite:
        flags = O_WRONLY;
        break;
    case modeReadWrite:
        flags = O_RDWR;
        break;
    default:
        flags = O_RDONLY;
        break;
    }
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    flags |= O_CLOEXEC;
    const int fd = ::open(m_strFileName.GetString(), flags, 0666);
    if (fd < 0) {
        const int err = errno;
        if (error) {
            error->m_cause = CFileException::OsErrorToCause(err);
            error->m_lOsError = err;
            error->m_strFileName = m_strFileName;
        }
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (error) {
            error->m_cause = CFileException::accessDenied;
            error->m_lOsError = EISDIR;
            error->m_strFileName = m_strFileName;
        }
        return false;
    }
    m_fd = fd;
    return true;
}

void CFile::Close()
{
    if (m_fd >= 0) {
        const int r = ::close(m_fd);
        m_fd = -1;
        if (r != 0)
            ThrowOsError(errno);
    }
}

void CFile::Abort()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, 0, m_strFileName);
    UINT total = 0;
    auto* out = static_cast<char*>(buffer);
    while (total < count) {
        const ssize_t n = ::read(m_fd, out + total, count - total);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowOsError(errno);
        }
        if (n == 0)
            break;
        total += static_cast<UINT>(n);
    }
    return total;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, 0, m_strFileName);
    UINT total = 0;
    const auto* in = static_cast<const char*>(buffer);
    while (total < count) {
        const ssize_t n = ::write(m_fd, in + total, count - total);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowOsError(errno);
        }
        total += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    const int whence = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
    const off_t r = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (r < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetPosition() const
{
    const off_t r = ::lseek(m_fd, 0, SEEK_CUR);
    if (r < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetLength() const
{
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        ThrowOsError(errno);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG length)
{
    if (::ftruncate(m_fd, static_cast<off_t>(length)) != 0)
        ThrowOsError(errno);
}

void CFile::Flush()
{
    // Writes go straight to the system; nothing is buffered here.
}

CString CFile::GetFileName() const
{
    const int slash = std::max(m_strFileName.ReverseFind('/'), m_strFileName.ReverseFind('\\'));
    return m_strFileName.Mid(slash + 1);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

namespace {

bool StatToStatus(const struct stat& st, const char* path, CFileStatus& status)
{
    status.m_ctime = st.st_ctime;
    status.m_mtime = st.st_mtime;
    status.m_atime = st.st_atime;
    status.m_size = static_cast<ULONGLONG>(st.st_size);
    status.m_attribute = 0;
    if (S_ISDIR(st.st_mode))
        status.m_attribute |= CFile::directory;
    if (!(st.st_mode & S_IWUSR))
        status.m_attribute |= CFile::readOnly;
    status.m_szFullName = path;
    return true;
}

} // namespace

bool CFile::GetStatus(CFileStatus& status) const
{
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return false;
    return StatToStatus(st, m_strFileName, status);
}

bool CFile::GetStatus(const char* path, CFileStatus& status)
{
    struct stat st {};
    if (!path || ::stat(path, &st) != 0)
        return false;
    return StatToStatus(st, path, status);
}

void CFile::Remove(const char* path)
{
    if (::unlink(path) != 0) {
        const int err = errno;
        AfxThrowFileException(CFileException::OsErrorToCause(err), err, path);
    }
}

void CFile::Rename(const char* oldPath, const char* newPath)
{
    if (::rename(oldPath, newPath) != 0) {
        const int err = errno;
        AfxThrowFileException(CFileException::OsErrorToCause(err), err, oldPath);
    }
}

void CFile::ThrowOsError(int error) const
{
    AfxThrowFileException(CFileException::OsErrorToCause(error), error, m_strFileName);
}

// ---- CMemFile

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes ? growBytes : 1024) {}

CMemFile::CMemFile(const BYTE* data, std::size_t size) : m_growBytes(1024)
{
    Reserve(size);
    if (size)
        std::memcpy(m_data, data, size);
    m_size = size;
}

CMemFile::~CMemFile()
{
    Release();
}

namespace {

#ifdef __linux__
// From this size a block is mapped on its own and grows by remapping its pages, so growing
// never copies the contents and never touches the old pages again. It asks for huge pages:
// faulting in fresh 4 KB pages costs several times more than writing them, so a large
// memory file written once would otherwise run at page-fault speed.
constexpr std::size_t kMapBytes = std::size_t{2} << 20;
#endif

} // namespace

void CMemFile::Release()
{
#ifdef __linux__
    if (m_mapped) {
        munmap(m_data, m_capacity);
        m_data = nullptr;
        m_mapped = false;
        return;
    }
#endif
    std::free(m_data);
    m_data = nullptr;
}

void CMemFile::Reserve(std::size_t size)
{
    if (size <= m_capacity)
        return;
    std::size_t capacity = std::max<std::size_t>(m_capacity * 2, m_growBytes);
    capacity = std::max(capacity, size);
#ifdef __linux__
    if (capacity >= kMapBytes) {
        capacity = (capacity + kMapBytes - 1) / kMapBytes * kMapBytes;
        void* block = MAP_FAILED;
        if (m_mapped) {
            block = mremap(m_data, m_capacity, capacity, MREMAP_MAYMOVE);
        } else {
            block = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (block != MAP_FAILED) {
                madvise(block, capacity, MADV_HUGEPAGE); // advice only: small pages still work
                if (m_size)
                    std::memcpy(block, m_data, m_size);
                std::free(m_data);
            }
        }
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        m_data = static_cast<BYTE*>(block);
        m_mapped = true;
        m_capacity = capacity;
        return;
    }
#endif
    void* block = std::realloc(m_data, capacity);
    if (!block)
        throw std::bad_alloc();
    m_data = static_cast<BYTE*>(block);
    m_capacity = capacity;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    if (m_position >= m_size)
        return 0;
    const std::size_t n = std::min<std::size_t>(count, m_size - m_position);
    std::memcpy(buffer, m_data + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    Reserve(m_position + count);
    if (m_position > m_size) // writing after a seek past the end fills the gap with zeros
        std::memset(m_data + m_size, 0, m_position - m_size);
    std::memcpy(m_data + m_position, buffer, count);
    m_position += count;
    m_size = std::max(m_size, m_position);
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = 0;
    if (from == current)
        base = static_cast<LONGLONG>(m_position);
    else if (from == end)
        base = static_cast<LONGLONG>(m_size);
    const LONGLONG target = base + offset;
    if (target < 0)
        AfxThrowFileException(CFileException::badSeek);
    m_position = static_cast<std::size_t>(target);
    return m_position;
}

void CMemFile::SetLength(ULONGLONG length)
{
    Reserve(static_cast<std::size_t>(length));
    if (length > m_size)
        std::memset(m_data + m_size, 0, static_cast<std::size_t>(length) - m_size);
    m_size = static_cast<std::size_t>(length);
    m_position = std::min(m_position, m_size);
}

std::vector<BYTE> CMemFile::Detach()
{
    std::vector<BYTE> out(m_data, m_data + m_size);
    Release();
    m_capacity = m_size = m_position = 0;
    return out;
}
