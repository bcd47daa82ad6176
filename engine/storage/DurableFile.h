#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// One file that is replaced atomically on every write, with the version before it kept as
// "<name>.bak". Loading falls back to that copy when the main file is missing or corrupt, and
// moves a corrupt file aside as "<name>.corrupt-<n>" rather than deleting it. A file that is
// there but cannot be read (no permission, an I/O error, not a regular file) is not corrupt: it
// is left as it is and, while it is the main file, never overwritten in this run.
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

        // Non-empty: not this file's format; the caller's state must be untouched.
        std::string refused;
        // Non-empty: the text was taken, except for the parts named here.
        std::string dropped;
    };
    using Parser = std::function<Parsed(const std::string& text)>;

    struct LoadResult {
        bool loaded = false;  // some version was accepted by the parser
        std::string error;    // empty when the main file loaded cleanly or no file exists yet
    };

    // `mode` is given to the file when it is created, so it is never readable more widely.
    DurableFile(std::filesystem::path path, std::filesystem::perms mode);

    // Removes a leftover temporary file, then reads the main file or else the backup. Error
    // texts name the files and the reasons, never the content.
    LoadResult Load(const Parser& parse);
    // Temporary file, flush + fsync, backup of the current version, rename, fsync of the folder.
    // Throws StorageError naming the file; the current main file is intact when it throws. Also
    // throws, writing nothing, while WriteRefusal() is set.
    void Write(std::string_view text);

    // Why writes are refused in this run (the main file could not be read and is still in
    // place); empty while they are allowed.
    const std::string& WriteRefusal() const { return _writeRefusal; }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TempPath() const;

private:
    void KeepBackup() const;

    std::filesystem::path _path;
    std::filesystem::perms _mode;
    // False while the main file on disk is one that failed to load: it must not become the backup.
    bool _mainTrusted = true;
    // False while the backup on disk is one that could not be read nor moved aside.
    bool _backupTrusted = true;
    std::string _writeRefusal;
};

}  // namespace engine
