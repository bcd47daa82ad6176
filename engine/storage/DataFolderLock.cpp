/*
 * Opens the lock file, takes an exclusive flock without waiting, and hands the open descriptor to
 * an object that keeps it until destruction. The file itself stays behind, so its presence alone
 * does not mean the folder is in use.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

std::unique_ptr<DataFolderLock> DataFolderLock::TryAcquire(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path path = folder / FileName;
    // Never through a symlink, and never waiting on a FIFO someone put there.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first because close may change errno.
        const int cause = errno;
        ::close(fd);
        error = cause == EWOULDBLOCK ? AlreadyHeldError : "cannot lock " + path.string() + ": " + std::strerror(cause);
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

}  // namespace engine
