#include "app/CHeldFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
