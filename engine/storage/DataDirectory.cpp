/*
 * Resolve reads the environment, lets Choose turn it into one absolute path, and then prepares
 * that folder: an existing one goes through Narrow, a missing one is created level by level with
 * owner-only access. Failures to choose or create are thrown as StorageError, while Narrow returns
 * its own as text.
 */
#include "engine/storage/DataDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/storage/StorageError.h"

namespace engine {

namespace fs = std::filesystem;

fs::path DataDirectory::Choose(std::string_view overrideDir, std::string_view xdgDataHome, std::string_view home) {
    // An override is used as given, without AppFolderName added; a relative one counts from the
    // working directory.
    if (!overrideDir.empty()) return fs::absolute(fs::path(overrideDir)).lexically_normal();
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) {
        return (fs::path(xdgDataHome) / AppFolderName).lexically_normal();
    }
    if (home.empty()) {
        throw StorageError("No data directory: pass --data-dir, or set XDG_DATA_HOME or HOME");
    }
    return (fs::absolute(fs::path(home)) / ".local" / "share" / AppFolderName).lexically_normal();
}

std::string DataDirectory::Narrow(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return std::strerror(errno);
    if (!S_ISDIR(info.st_mode) || (info.st_mode & S_ISVTX) != 0 || info.st_uid != ::geteuid()) return "";
    if ((info.st_mode & 077) == 0) return "";
    // Only the group and other bits are cleared: 0755 becomes 0700, and 02775 becomes 02700.
    if (::chmod(folder.c_str(), info.st_mode & 07700) != 0) return std::strerror(errno);
    return "";
}

fs::path DataDirectory::Resolve(std::string_view overrideDir) {
    auto env = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    const fs::path folder = Choose(overrideDir, env("XDG_DATA_HOME"), env("HOME"));

    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        Narrow(folder);  // one an older version or the user made readable to others
        return folder;
    }
    // Each missing folder on the way is the player's own too, whatever the umask allows.
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (made == made.root_path() || fs::is_directory(made, ec)) continue;
        // EEXIST is accepted because another process may create the folder between the check and
        // mkdir; if a plain file holds the last name, the check after the loop catches it.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            throw StorageError("Could not create data directory '" + folder.string() + "': " + std::strerror(errno));
    }
    if (!fs::is_directory(folder, ec)) {
        throw StorageError("Data directory '" + folder.string() + "' exists but is not a folder");
    }
    return folder;
}

}  // namespace engine
