#include "engine/storage/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/storage/StorageError.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ErrnoText(int error) { return std::strerror(error); }

enum class ReadStatus { Ok, Missing, Failed };

struct Attempt {
    ReadStatus status = ReadStatus::Missing;
    std::string reason;
};

// Reads the whole file; distinguishes "not there" from "there but unreadable".
ReadStatus ReadWhole(const fs::path& path, std::string& text, std::string& reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        reason = ErrnoText(errno);
        return ReadStatus::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        ::close(fd);
        return ReadStatus::Failed;
    }
    text.clear();
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = ErrnoText(errno);
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

Attempt TryLoad(const fs::path& path, const DurableFile::Parser& parse) {
    Attempt attempt;
    std::string text;
    attempt.status = ReadWhole(path, text, attempt.reason);
    if (attempt.status != ReadStatus::Ok) return attempt;
    if (text.empty()) {
        attempt.status = ReadStatus::Failed;
        attempt.reason = "the file is empty";
        return attempt;
    }
    attempt.reason = parse(text);
    if (!attempt.reason.empty()) attempt.status = ReadStatus::Failed;
    return attempt;
}

// Moves an unreadable file aside under the first free "<name>.corrupt-<n>"; returns the new name.
std::optional<fs::path> Quarantine(const fs::path& path, std::string& why) {
    for (int n = 1; n < 10000; ++n) {
        fs::path target = path;
        target += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) continue;
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        why = ErrnoText(errno);
        return std::nullopt;
    }
    why = "too many kept copies";
    return std::nullopt;
}

std::string Kept(const fs::path& path) {
    std::string why;
    if (auto target = Quarantine(path, why)) return "kept it as " + Quote(*target);
    return "could not move it aside (" + why + "), left it in place";
}

[[noreturn]] void Fail(const char* action, const fs::path& path, int error) {
    throw StorageError(fmt::format("Could not {} {}: {}", action, Quote(path), ErrnoText(error)));
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("open folder", folder, errno);
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        Fail("sync folder", folder, error);
    }
    ::close(fd);
}

}  // namespace

DurableFile::DurableFile(std::filesystem::path path, std::filesystem::perms mode)
    : _path(std::move(path)), _mode(mode) {}

std::filesystem::path DurableFile::BackupPath() const {
    fs::path backup = _path;
    backup += ".bak";
    return backup;
}

std::filesystem::path DurableFile::TempPath() const {
    fs::path temp = _path;
    temp += ".tmp";
    return temp;
}

DurableFile::LoadResult DurableFile::Load(const Parser& parse) {
    // A temporary file is a write that never reached its rename: the main file is still the truth.
    ::unlink(TempPath().c_str());

    const Attempt main = TryLoad(_path, parse);
    _mainTrusted = main.status != ReadStatus::Failed;
    if (main.status == ReadStatus::Ok) return {true, ""};

    std::string problem;
    if (main.status == ReadStatus::Failed) {
        problem = fmt::format("{} is unreadable ({}); {}", Quote(_path), main.reason, Kept(_path));
        std::error_code ec;
        _mainTrusted = !fs::exists(_path, ec);
    }

    const fs::path backup = BackupPath();
    const Attempt previous = TryLoad(backup, parse);
    if (previous.status == ReadStatus::Ok) {
        if (main.status == ReadStatus::Missing) problem = Quote(_path) + " is missing";
        return {true, fmt::format("{}; loaded the previous version from {}", problem, Quote(backup))};
    }
    if (main.status == ReadStatus::Missing && previous.status == ReadStatus::Missing) return {false, ""};

    if (main.status == ReadStatus::Missing) problem = Quote(_path) + " is missing";
    if (previous.status == ReadStatus::Missing) {
        problem += "; there is no previous version";
    } else {
        problem += fmt::format("; the previous version {} is unreadable too ({}); {}", Quote(backup),
                               previous.reason, Kept(backup));
    }
    return {false, problem + "; starting empty"};
}

void DurableFile::KeepBackup() const {
    const fs::path backup = BackupPath();
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) Fail("replace", backup, errno);
    // A hard link keeps the main file in place throughout; rename is the fallback where links fail.
    if (::link(_path.c_str(), backup.c_str()) == 0) return;
    if (::rename(_path.c_str(), backup.c_str()) != 0) Fail("keep a backup of", _path, errno);
}

void DurableFile::Write(std::string_view text) {
    const fs::path folder = _path.parent_path().empty() ? fs::path(".") : _path.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw StorageError(fmt::format("Could not create folder {}: {}", Quote(folder), ec.message()));

    const fs::path temp = TempPath();
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) Fail("remove", temp, errno);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(_mode));
    if (fd < 0) Fail("create", temp, errno);

    auto abandon = [&](const char* action, int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        Fail(action, temp, error);
    };
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon("write", errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) abandon("flush", errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("close", temp, error);
    }

    try {
        if (_mainTrusted && fs::exists(_path, ec)) KeepBackup();
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    if (::rename(temp.c_str(), _path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("replace", _path, error);
    }
    _mainTrusted = true;
    SyncFolder(folder);
}

}  // namespace engine
