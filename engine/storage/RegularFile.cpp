/*
 * Reads a whole file into memory or appends to one, touching the data only after fstat on the open
 * descriptor has shown a regular file. Checking the descriptor rather than the path means that the
 * file checked is the one used, even if the name is replaced meanwhile. Failed system calls come
 * back as text for the caller to report.
 */
#include "engine/storage/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string RegularErrnoText(int error) { return std::strerror(error); }

// The open file is a regular one; else why not.
std::string CheckRegular(int fd, struct stat& info) {
    // Fills info as well, which Read then uses for the size and Append for the permission bits.
    if (::fstat(fd, &info) != 0) return RegularErrnoText(errno);
    if (S_ISDIR(info.st_mode)) return "a folder is in its place";
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    return "";
}

}  // namespace

RegularFile::ReadResult RegularFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadResult result;
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so nothing can exist under that
        // name: it counts as Missing, like ENOENT.
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.status = Status::Failed;
        result.reason = errno == EISDIR ? "a folder is in its place" : RegularErrnoText(errno);
        return result;
    }
    // Failed stands until the end of the file is reached, so an early return that sets only a
    // reason still counts as a failure.
    result.status = Status::Failed;
    struct stat info {};
    result.reason = CheckRegular(fd, info);
    if (result.reason.empty() && static_cast<std::size_t>(info.st_size) > maxBytes) {
        result.status = Status::TooLarge;
        result.reason = "larger than " + std::to_string(maxBytes) + " bytes";
    }
    if (!result.reason.empty()) {
        ::close(fd);
        return result;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.reason = RegularErrnoText(errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.status = Status::TooLarge;
            result.reason = "larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return result;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = Status::Ok;
    result.reason.clear();
    result.text = std::move(text);
    return result;
}

std::string RegularFile::Append(const std::filesystem::path& path, std::string_view text, std::filesystem::perms mode) {
    const auto bits = static_cast<mode_t>(mode) & 07777;
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, bits);
    if (fd < 0) return errno == EISDIR ? "a folder is in its place" : RegularErrnoText(errno);
    struct stat info {};
    std::string error = CheckRegular(fd, info);
    // Only drops bits: with mode 0600 a file at 0644 becomes 0600, and one at 0400 stays 0400.
    // This comes before the first write, so no new text lands in a file that is still too widely
    // readable.
    if (error.empty() && (info.st_mode & 07777 & ~bits) != 0 && ::fchmod(fd, info.st_mode & bits) != 0) error = RegularErrnoText(errno);
    std::size_t written = 0;
    // write may take fewer bytes than asked, so the rest is sent from where it stopped. After an
    // error, what was already written stays in the file.
    while (error.empty() && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = RegularErrnoText(errno);
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && error.empty()) error = RegularErrnoText(errno);
    return error;
}

}  // namespace engine
