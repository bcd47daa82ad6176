/*
 * Collects text lines in memory and appends them to a file that is opened on demand and rotated by
 * size. Append makes sure the file is open, rotates it once the counted size has reached the
 * bound, then adds the line to the buffer. Flush writes that buffer out, and Close flushes before
 * it gives up the descriptor. A negative descriptor means closed, which is how the first
 * EnsureOpen after a rotation knows to create the new file.
 */
#include "engine/storage/LineJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/storage/DataDirectory.h"

namespace engine {

namespace {
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;
}

LineJournal::LineJournal(std::filesystem::path path, std::uintmax_t maxBytes, ErrorReporter onError)
    : _path(std::move(path)), _maxBytes(maxBytes), _onError(std::move(onError)) {}

LineJournal::~LineJournal() { Close(); }

std::filesystem::path LineJournal::RotatedPath() const {
    std::filesystem::path rotated = _path;
    rotated += ".1";
    return rotated;
}

void LineJournal::Report(const std::string& message) {
    if (_onError) _onError(message);
}

bool LineJournal::EnsureOpen() {
    if (_fd >= 0) return true;
    std::error_code error;
    if (std::filesystem::create_directories(_path.parent_path(), error))
        std::filesystem::permissions(_path.parent_path(), std::filesystem::perms::owner_all, error);
    else if (!error && _fd < 0 && _openCount == 0)
        DataDirectory::Narrow(_path.parent_path());  // found readable to others: once a run
    // O_NONBLOCK makes opening a FIFO without a reader fail instead of waiting for one, and
    // O_NOCTTY keeps a terminal from becoming the controlling one. What opens all the same but is
    // not a regular file is refused by the fstat check.
    const int fd = ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, kFileMode);
    struct stat info {};
    std::string problem;
    if (fd < 0)
        problem = errno == EISDIR ? "a folder is in its place" : std::strerror(errno);
    else if (::fstat(fd, &info) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        problem = "it is not a regular file";
    else if ((info.st_mode & 07777 & ~kFileMode) != 0 && ::fchmod(fd, info.st_mode & kFileMode) != 0)
        problem = std::strerror(errno);
    if (!problem.empty()) {
        if (fd >= 0) ::close(fd);
        if (!_failed) Report("cannot open " + _path.string() + ": " + problem);
        _failed = true;
        return false;
    }
    _failed = false;
    _fd = fd;
    ++_openCount;
    // The length of a file found on disk counts towards the bound too.
    _size = static_cast<std::uintmax_t>(info.st_size) + _buffer.size();
    return true;
}

void LineJournal::Append(std::string_view line) {
    if (!EnsureOpen()) return;
    // Checked before the line is added, so a file can pass the bound by one line: at a bound of
    // 100 and a size of 99, a 49-byte line is still taken and makes 149, and the next one rotates.
    if (_size >= _maxBytes) {  // this run's lines, or an old file, past the bound
        Rotate();
        if (!EnsureOpen()) return;
    }
    _buffer.append(line);
    _buffer.push_back('\n');
    _size += line.size() + 1;
}

void LineJournal::Flush() {
    if (_fd < 0 || _buffer.empty()) return;
    std::size_t written = 0;
    // One write call may take only part of the buffer, so the loop goes on from the first byte not
    // yet taken.
    while (written < _buffer.size()) {
        const ssize_t n = ::write(_fd, _buffer.data() + written, _buffer.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string problem = std::strerror(errno);
            // A full disk fails every flush: said once, and again when the reason changes.
            if (problem != _writeError) Report("cannot write " + _path.string() + ": " + problem);
            _writeError = problem;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (written == _buffer.size()) _writeError.clear();
    _buffer.clear();  // lines that could not be written are dropped, not retried for ever
}

void LineJournal::Close() {
    Flush();
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

void LineJournal::Rotate() {
    // Closing flushes first, so lines still buffered end up in the file being renamed, not in its
    // successor.
    Close();
    std::error_code error;
    std::filesystem::rename(_path, RotatedPath(), error);
    if (error) {
        Report("cannot rotate " + _path.string() + ": " + error.message());
        std::filesystem::remove(_path, error);  // the bound matters more than the old lines
    }
    _size = 0;
}

}  // namespace engine
