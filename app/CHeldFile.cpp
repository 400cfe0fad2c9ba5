#include "app/CHeldFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

bool CHeldFile::OpenForWork(const char* path, bool create)
{
    if (IsOpen() || !path)
        return false;
    const int fd = ::open(path, O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_bLocked = true;
    m_strFileName = path;
    return true;
}

bool CHeldFile::OpenForReading(const char* path)
{
    if (IsOpen() || !path)
        return false;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A folder opens for reading here, but it holds no file to read.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return false;
    }
    m_fd = fd;
    m_bLocked = false;
    m_strFileName = path;
    return true;
}

void CHeldFile::Close()
{
    m_bLocked = false; // closing the descriptor releases the lock
    CFile::Close();
}

void CHeldFile::Abort()
{
    m_bLocked = false;
    CFile::Abort();
}
