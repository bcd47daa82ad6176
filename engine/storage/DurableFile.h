#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// One file that is replaced atomically on every write, with the version before it kept as
// "<name>.bak". Loading falls back to that copy when the main file is missing or unreadable, and
// moves an unreadable file aside as "<name>.corrupt-<n>" rather than deleting it.
class DurableFile {
public:
    // Takes the file's text into the caller's state; returns "" on success, else why it refused.
    // Must leave the caller's state untouched when it refuses.
    using Parser = std::function<std::string(const std::string& text)>;

    struct LoadResult {
        bool loaded = false;  // some version was accepted by the parser
        std::string error;    // empty when the main file loaded cleanly or no file exists yet
    };

    // `mode` is given to the file when it is created, so it is never readable more widely.
    DurableFile(std::filesystem::path path, std::filesystem::perms mode);

    // Removes a leftover temporary file, then reads the main file or else the backup.
    LoadResult Load(const Parser& parse);
    // Temporary file, flush + fsync, backup of the current version, rename, fsync of the folder.
    // Throws StorageError naming the file; the current main file is intact when it throws.
    void Write(std::string_view text);

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TempPath() const;

private:
    void KeepBackup() const;

    std::filesystem::path _path;
    std::filesystem::perms _mode;
    // False while the main file on disk is one that failed to load: it must not become the backup.
    bool _mainTrusted = true;
};

}  // namespace engine
