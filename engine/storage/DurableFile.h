#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/RegularFile.h"

namespace engine {

// One file that is replaced atomically on every write, with the version before it kept as
// "<name>.bak". Loading falls back to that copy when the main file is missing or corrupt, and
// moves a corrupt file aside as "<name>.corrupt-<n>" rather than deleting it. A file that is
// there but cannot be read (no permission, an I/O error, not a regular file) is not corrupt: it
// is left as it is and, while it is the main file, never overwritten in this run; so is a file
// written by a newer version of its format.
class DurableFile {
public:
    // What a parser made of the file's text.
    struct Parsed {
        Parsed() = default;
        // "" or why it refused.
        Parsed(std::string refusedBecause) : refused(std::move(refusedBecause)) {}  // NOLINT(google-explicit-constructor)
        Parsed(const char* refusedBecause) : refused(refusedBecause) {}             // NOLINT(google-explicit-constructor)
        static Parsed Partly(std::string droppedParts) {
            Parsed parsed;
            parsed.dropped = std::move(droppedParts);
            return parsed;
        }
        static Parsed Newer(std::string refusedBecause) {
            Parsed parsed(std::move(refusedBecause));
            parsed.newer = true;
            return parsed;
        }
        static Parsed Nothing() {
            Parsed parsed;
            parsed.empty = true;
            return parsed;
        }

        // Non-empty: not this file's format; the caller's state must be untouched.
        std::string refused;
        // Non-empty: the text was taken, except for the parts named here.
        std::string dropped;
        // With `refused`: a later version of the format, which a newer build still reads.
        bool newer = false;
        // Taken, and it holds nothing: beside a backup that holds something, that is damage.
        bool empty = false;
    };
    using Parser = std::function<Parsed(const std::string& text)>;
    // Given the backup's text when the main file was read in part: takes from it what the main
    // file lost and names it ("" when it took nothing). Must not throw.
    using Supplement = std::function<std::string(const std::string& backupText)>;

    struct LoadResult {
        bool loaded = false;  // some version was accepted by the parser
        std::string error;    // empty when the main file loaded cleanly or no file exists yet
    };

    // `mode` is given to the file when it is created, so it is never readable more widely. Files
    // over `maxBytes` are not read, nor written.
    DurableFile(std::filesystem::path path, std::filesystem::perms mode, std::size_t maxBytes = DefaultMaxBytes);

    static constexpr std::size_t DefaultMaxBytes = RegularFile::DefaultMaxBytes;
    // The most a write may hold: what a load still reads.
    std::size_t MaxBytes() const { return _maxBytes; }

    // Removes a leftover temporary file, then reads the main file or else the backup; a main
    // file read in part is completed from the backup through `supplement`. Error texts name the
    // files and the reasons, never the content.
    LoadResult Load(const Parser& parse, const Supplement& supplement = {});
    // Temporary file, flush + fsync, backup of the current version, rename, fsync of the folder.
    // Throws StorageError naming the file; the current main file and its backup are intact when
    // it throws. Also throws, writing nothing, while WriteRefusal() is set or when the text is
    // larger than a load would read.
    void Write(std::string_view text);

    // Removes the backup (after a write that emptied the file on purpose, so that the empty file
    // is not taken for damage). Throws StorageError; a backup left as it was stays.
    void RemoveBackup();

    // Why writes are refused in this run (the main file could not be read and is still in
    // place); empty while they are allowed.
    const std::string& WriteRefusal() const { return _writeRefusal; }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TempPath() const;
    // Where the next backup is made before it replaces the current one.
    std::filesystem::path NewBackupPath() const;

private:
    void KeepBackup() const;

    std::filesystem::path _path;
    std::filesystem::perms _mode;
    std::size_t _maxBytes;
    // False while the main file on disk is one that failed to load: it must not become the backup.
    bool _mainTrusted = true;
    // False while the backup on disk is one that could not be read nor moved aside.
    bool _backupTrusted = true;
    std::string _writeRefusal;
};

}  // namespace engine
