#include "engine/storage/DurableFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/storage/RegularFile.h"
#include "engine/storage/StorageError.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ErrnoText(int error) { return std::strerror(error); }

enum class Outcome {
    Ok,
    Partial,     // taken, with parts dropped
    Missing,
    Unreadable,  // there, but not readable as a file: not corruption
    Newer,       // a later version of the format: not corruption either
    Corrupt,     // read, and the content is not this file's format (or too large to read)
};

struct Attempt {
    Outcome outcome = Outcome::Missing;
    std::string reason;
    bool empty = false;  // taken, holding nothing
};

bool Taken(const Attempt& attempt) { return attempt.outcome == Outcome::Ok || attempt.outcome == Outcome::Partial; }

Attempt TryLoad(const fs::path& path, const DurableFile::Parser& parse, std::size_t maxBytes) {
    RegularFile::ReadResult read = RegularFile::Read(path, maxBytes);
    if (read.status == RegularFile::Status::Missing) return {};
    // A regular file that was read and cannot be used is as good as corrupt.
    if (read.status == RegularFile::Status::TooLarge) return {Outcome::Corrupt, std::move(read.reason)};
    if (read.status == RegularFile::Status::Failed) return {Outcome::Unreadable, std::move(read.reason)};
    if (read.text.empty()) return {Outcome::Corrupt, "the file is empty"};
    DurableFile::Parsed parsed = parse(read.text);
    if (!parsed.refused.empty()) return {parsed.newer ? Outcome::Newer : Outcome::Corrupt, std::move(parsed.refused)};
    if (!parsed.dropped.empty()) return {Outcome::Partial, std::move(parsed.dropped), parsed.empty};
    return {Outcome::Ok, "", parsed.empty};
}

// Moves `from` to `to` unless something is there already (EEXIST then).
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without that flag: a hard link refuses an existing target too.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

// Moves a file aside under the first free "<name>.corrupt-<n>", readable by `mode` at most;
// returns the new name.
std::optional<fs::path> Quarantine(const fs::path& path, fs::perms mode, std::string& why) {
    for (int n = 1; n < 10000; ++n) {
        fs::path target = path;
        target += ".corrupt-" + std::to_string(n);
        if (MoveWithoutReplacing(path, target)) {
            // It may hold ids, and may have been written more widely readable by hand or by an older version.
            struct stat info {};
            if (::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
                ::chmod(target.c_str(), info.st_mode & static_cast<mode_t>(mode) & 07777);
            return target;
        }
        if (errno == EEXIST) continue;
        why = ErrnoText(errno);
        return std::nullopt;
    }
    why = "too many kept copies";
    return std::nullopt;
}

// Moves the file aside; `kept` tells whether it was. The text says what happened.
std::string KeepAside(const fs::path& path, fs::perms mode, bool& kept) {
    std::string why;
    if (auto target = Quarantine(path, mode, why)) {
        kept = true;
        return "kept it as " + Quote(*target);
    }
    kept = false;
    return "could not move it aside (" + why + "), left it in place and will not overwrite it";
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

DurableFile::DurableFile(std::filesystem::path path, std::filesystem::perms mode, std::size_t maxBytes)
    : _path(std::move(path)), _mode(mode), _maxBytes(maxBytes) {}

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

std::filesystem::path DurableFile::NewBackupPath() const {
    fs::path staged = _path;
    staged += ".bak.new";
    return staged;
}

DurableFile::LoadResult DurableFile::Load(const Parser& parse, const Supplement& supplement) {
    // A temporary file is a write that never reached its rename: the main file is still the truth.
    ::unlink(TempPath().c_str());
    ::unlink(NewBackupPath().c_str());
    _mainTrusted = true;
    _backupTrusted = true;
    _writeRefusal.clear();

    const fs::path backup = BackupPath();
    const Attempt main = TryLoad(_path, parse, _maxBytes);
    if (main.outcome == Outcome::Ok && !main.empty) return {true, ""};
    if (main.outcome == Outcome::Partial) {
        // The original is kept as it was; the next write starts a new main file from what was read.
        bool kept = false;
        std::string problem =
            fmt::format("{} was read in part ({}); {}", Quote(_path), main.reason, KeepAside(_path, _mode, kept));
        if (!kept) {
            _mainTrusted = false;
            _writeRefusal = fmt::format("{} was read in part and could not be kept aside; it is not overwritten", Quote(_path));
        }
        // What the main file lost may be sound in the previous version.
        if (supplement) {
            const RegularFile::ReadResult previous = RegularFile::Read(backup, _maxBytes);
            if (previous.status == RegularFile::Status::Ok && !previous.text.empty()) {
                const std::string taken = supplement(previous.text);
                if (!taken.empty()) problem += fmt::format("; took {} from the previous version {}", taken, Quote(backup));
            }
        }
        return {true, problem};
    }
    if (main.outcome == Outcome::Ok) {
        // An empty main file beside a backup that holds something lost what the backup holds.
        const Attempt previous = TryLoad(backup, parse, _maxBytes);
        if (!Taken(previous) || previous.empty) return {true, ""};
        bool kept = false;
        std::string problem = fmt::format("{} holds nothing while its previous version does; {}", Quote(_path),
                                          KeepAside(_path, _mode, kept));
        if (!kept) {
            _mainTrusted = false;
            _writeRefusal = fmt::format("{} holds nothing and could not be moved aside; it is not overwritten", Quote(_path));
        }
        std::string part = previous.outcome == Outcome::Partial ? " in part (" + previous.reason + ")" : "";
        return {true, fmt::format("{}; loaded the previous version from {}{}", problem, Quote(backup), part)};
    }

    std::string problem;
    if (main.outcome == Outcome::Unreadable) {
        _mainTrusted = false;
        _writeRefusal = fmt::format("{} could not be read ({}); it is not overwritten", Quote(_path), main.reason);
        problem = fmt::format("{} could not be read ({}); left it as it is and will not overwrite it", Quote(_path),
                              main.reason);
    } else if (main.outcome == Outcome::Newer) {
        // A newer build must still find it: neither moved aside nor overwritten.
        _mainTrusted = false;
        _writeRefusal = fmt::format("{} was written by a newer version ({}); it is not overwritten", Quote(_path), main.reason);
        problem = fmt::format("{} was written by a newer version ({}); left it as it is and will not overwrite it",
                              Quote(_path), main.reason);
    } else if (main.outcome == Outcome::Corrupt) {
        bool kept = false;
        problem = fmt::format("{} is unreadable ({}); {}", Quote(_path), main.reason, KeepAside(_path, _mode, kept));
        if (!kept) {
            _mainTrusted = false;
            _writeRefusal = fmt::format("{} is unreadable and could not be moved aside; it is not overwritten", Quote(_path));
        }
    } else {
        problem = Quote(_path) + " is missing";
    }

    const Attempt previous = TryLoad(backup, parse, _maxBytes);
    if (Taken(previous)) {
        std::string part = previous.outcome == Outcome::Partial ? " in part (" + previous.reason + ")" : "";
        return {true, fmt::format("{}; loaded the previous version from {}{}", problem, Quote(backup), part)};
    }
    if (main.outcome == Outcome::Missing && previous.outcome == Outcome::Missing) return {false, ""};

    if (previous.outcome == Outcome::Missing) {
        problem += "; there is no previous version";
    } else if (previous.outcome == Outcome::Unreadable) {
        _backupTrusted = false;
        problem += fmt::format("; the previous version {} could not be read either ({}); left it as it is", Quote(backup),
                               previous.reason);
    } else if (previous.outcome == Outcome::Newer) {
        _backupTrusted = false;
        problem += fmt::format("; the previous version {} was written by a newer version too ({}); left it as it is",
                               Quote(backup), previous.reason);
    } else {
        bool kept = false;
        problem += fmt::format("; the previous version {} is unreadable too ({}); {}", Quote(backup), previous.reason,
                               KeepAside(backup, _mode, kept));
        if (!kept) _backupTrusted = false;
    }
    return {false, problem + "; starting empty"};
}

void DurableFile::KeepBackup() const {
    const fs::path backup = BackupPath();
    // The old backup is replaced only by a rename that puts the new one in its place: a write
    // that fails on the way leaves it as it was.
    const fs::path staged = NewBackupPath();
    if (::unlink(staged.c_str()) != 0 && errno != ENOENT) Fail("remove", staged, errno);
    // A hard link keeps the main file in place throughout; rename is the fallback where links fail.
    if (::link(_path.c_str(), staged.c_str()) == 0) {
        // A file written by an older version may be readable more widely.
        ::chmod(staged.c_str(), static_cast<mode_t>(_mode));
        if (::rename(staged.c_str(), backup.c_str()) != 0) {
            const int error = errno;
            ::unlink(staged.c_str());
            Fail("replace", backup, error);
        }
        return;
    }
    if (::rename(_path.c_str(), backup.c_str()) != 0) Fail("keep a backup of", _path, errno);
    ::chmod(backup.c_str(), static_cast<mode_t>(_mode));
}

void DurableFile::RemoveBackup() {
    if (!_backupTrusted) return;
    const fs::path backup = BackupPath();
    if (::unlink(backup.c_str()) != 0) {
        if (errno == ENOENT) return;
        Fail("remove", backup, errno);
    }
    SyncFolder(_path.parent_path().empty() ? fs::path(".") : _path.parent_path());
}

void DurableFile::Write(std::string_view text) {
    if (!_writeRefusal.empty()) throw StorageError(_writeRefusal);
    // What a load would refuse to read must never replace a file it can read.
    if (text.size() > _maxBytes) {
        throw StorageError(fmt::format("Could not write {}: {} bytes are more than the {} a load reads", Quote(_path),
                                       text.size(), _maxBytes));
    }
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
        // A backup that could not be read nor moved aside stays as it is.
        if (_mainTrusted && _backupTrusted && fs::exists(_path, ec)) KeepBackup();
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
