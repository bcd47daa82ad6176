#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Finds the assets root and keeps asset-relative paths inside it.
class AssetPaths {
public:
    struct Search {
        std::filesystem::path overrideDir;  // --assets; must be a folder when given
        std::filesystem::path sourceDir;    // the repository root, whose assets/ serves development builds
        std::filesystem::path executable;   // ../assets and ./assets next to it serve installed builds
    };

    // The --assets override, else <source dir>/assets, else next to the running executable.
    static std::filesystem::path FindRoot(std::string_view overrideDir = {});
    // Only folders holding Catalog/catalog.json count, apart from the override. Throws AssetError.
    static std::filesystem::path FindRoot(const Search& search);
    static std::filesystem::path ExecutablePath();

    // root/relative when `relative` (with "/" or "\" separators) stays inside root; nullopt for
    // absolute paths, paths that climb out with "..", and embedded NUL characters.
    static std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                              std::string_view relative);
};

}  // namespace engine
