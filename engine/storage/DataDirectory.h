#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Where the user's files live: the --data-dir override, else $XDG_DATA_HOME/puzzle-parlor,
// else $HOME/.local/share/puzzle-parlor.
class DataDirectory {
public:
    static constexpr const char* AppFolderName = "puzzle-parlor";

    // Picks the folder from the given values without touching the disk; a relative
    // XDG_DATA_HOME is ignored, as the XDG rules ask. Throws StorageError when nothing fits.
    static std::filesystem::path Choose(std::string_view overrideDir, std::string_view xdgDataHome,
                                        std::string_view home);
    // Chooses from the process environment and creates the folder owner-only; an existing one
    // is narrowed to the owner (Narrow).
    static std::filesystem::path Resolve(std::string_view overrideDir = {});
    // Takes the group's and others' access away from a folder of the user's files. A folder
    // shared on purpose (sticky, as /tmp) or another user's is left alone. "" or why it failed.
    static std::string Narrow(const std::filesystem::path& folder);
};

}  // namespace engine
