#include "platform/ui/CMirrorFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

CMirrorFile::~CMirrorFile()
{
    if (m_fd >= 0)
        Abort();
}

bool CMirrorFile::Open(const char* path, UINT, CFileException* error)
{
    m_strFileName = path ? path : "";
    const std::string target = m_strFileName.str();
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = folder + "." + name + ".saving-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        if (error) {
            error->m_cause = errno == EACCES || errno == EPERM ? CFileException::accessDenied : CFileException::badPath;
            error->m_lOsError = errno;
            error->m_strFileName = m_strFileName;
        }
        return false;
    }
    // The new file takes the old one's permissions; a new target gets the usual ones.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    m_fd = fd;
    m_strTempName = pattern.c_str();
    return true;
}

void CMirrorFile::Close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    int failure = 0;
    if (::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(m_strTempName.GetString(), m_strFileName.GetString()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(m_strTempName.GetString());
        throw CFileException(failure == ENOSPC ? CFileException::diskFull : CFileException::genericException, failure,
                             m_strFileName);
    }
    // The rename itself reaches the disk with the folder.
    const std::string target = m_strFileName.str();
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void CMirrorFile::Abort()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_strTempName.GetString());
}
