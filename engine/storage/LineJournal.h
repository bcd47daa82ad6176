#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// An append-only file of text lines, opened once (its folders made) on the first line and kept
// open. Lines reach the disk on Flush, or when the journal closes. Past `maxBytes` the file is
// rotated: it becomes "<name>.1" (replacing an older one) and a new file starts, so the journal
// never takes more than about twice its bound. The folder and file are the owner's only (a file
// found more widely readable is narrowed), and only a regular file is written: a FIFO or device
// in its place is refused, never waited on; an existing folder is narrowed to the owner. Errors go
// to the reporter, a failure that repeats with the same reason once; nothing throws.
class LineJournal {
public:
    using ErrorReporter = std::function<void(const std::string& message)>;
    static constexpr std::uintmax_t DefaultMaxBytes = 8u * 1024 * 1024;

    explicit LineJournal(std::filesystem::path path, std::uintmax_t maxBytes = DefaultMaxBytes, ErrorReporter onError = {});
    ~LineJournal();
    LineJournal(const LineJournal&) = delete;
    LineJournal& operator=(const LineJournal&) = delete;

    // `line` must not hold a line break; one is added.
    void Append(std::string_view line);
    void Flush();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path RotatedPath() const;
    // How many times the file was opened (once per run, plus once per rotation).
    int OpenCount() const { return _openCount; }

private:
    bool EnsureOpen();
    void Rotate();
    void Report(const std::string& message);

    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    ErrorReporter _onError;
    void Close();

    int _fd = -1;
    std::string _buffer;  // lines not yet written
    std::uintmax_t _size = 0;  // on disk and buffered
    bool _failed = false;  // an open failure is reported once; the next line tries again
    std::string _writeError;  // the last flush's failure, reported once while it repeats
    int _openCount = 0;
};

}  // namespace engine
