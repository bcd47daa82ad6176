/*
 * Locates the assets folder and maps relative names to paths below a root. The search gathers its
 * inputs into one struct and tries the candidates in order, so the first folder that holds a
 * catalogue wins. Path resolution works on text alone and never asks whether the file exists.
 */
#include "engine/assets/AssetPaths.h"

#include <string>
#include <system_error>
#include <vector>

#include "engine/assets/AssetError.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool HoldsCatalog(const fs::path& folder) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable folder count as "no" instead of
    // throwing, so the search goes on to the next candidate.
    return fs::is_regular_file(folder / "Catalog" / "catalog.json", ec);
}

}  // namespace

fs::path AssetPaths::FindRoot(std::string_view overrideDir) {
    Search search;
    search.overrideDir = fs::path(overrideDir);
#ifdef PARLOR_SOURCE_DIR
    search.sourceDir = PARLOR_SOURCE_DIR;
#endif
    search.executable = ExecutablePath();
    return FindRoot(search);
}

fs::path AssetPaths::FindRoot(const Search& search) {
    std::error_code ec;
    // A given override ends the search either way: there is no fallback when it is wrong, and it
    // is accepted without a catalogue check.
    if (!search.overrideDir.empty()) {
        if (!fs::is_directory(search.overrideDir, ec)) {
            throw AssetError("Assets folder '" + search.overrideDir.string() + "' does not exist");
        }
        return fs::absolute(search.overrideDir).lexically_normal();
    }
    std::vector<fs::path> candidates;
    if (!search.sourceDir.empty()) candidates.push_back(search.sourceDir / "assets");
    if (!search.executable.empty()) {
        const fs::path folder = search.executable.parent_path();
        candidates.push_back(folder / ".." / "assets");
        candidates.push_back(folder / "assets");
    }
    std::string tried;
    for (const auto& candidate : candidates) {
        // Normalising folds the ".." of the executable candidate: /opt/game/bin/../assets becomes
        // /opt/game/assets.
        if (HoldsCatalog(candidate)) return fs::absolute(candidate).lexically_normal();
        tried += (tried.empty() ? "'" : ", '") + candidate.lexically_normal().string() + "'";
    }
    throw AssetError("No assets folder found (looked for Catalog/catalog.json in " +
                     (tried.empty() ? std::string("no place") : tried) + "); pass --assets DIR");
}

fs::path AssetPaths::ExecutablePath() {
    std::error_code ec;
    fs::path path = fs::read_symlink("/proc/self/exe", ec);
    // An empty path on failure makes FindRoot leave out both candidates based on the executable.
    return ec ? fs::path() : path;
}

std::optional<fs::path> AssetPaths::ResolveInside(const fs::path& root, std::string_view relative) {
    if (relative.find('\0') != std::string_view::npos) return std::nullopt;
    std::string text(relative);
    // Separators are unified before any check; otherwise "..\x" would be one ordinary file name on
    // Linux and pass as staying inside.
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    const fs::path path(text);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return std::nullopt;
    // Folding first shows where a path really ends: "a/../b" becomes "b" and is accepted, while
    // "a/../../b" becomes "../b" and is refused.
    const fs::path normal = path.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..") return std::nullopt;
    if (normal.empty() || normal == ".") return root;
    return root / normal;
}

}  // namespace engine
