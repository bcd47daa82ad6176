/*
 * Reads and lists files below one root folder. Every path from a caller goes through
 * AssetPaths::ResolveInside before the disk is touched, and a refused path becomes false, nullopt
 * or an AssetError depending on the method. Reading is left to TextFile, while listing walks the
 * folder and filters file names with the wildcard matcher. Listed paths are relative to the root,
 * so they can be passed straight back to the read methods.
 */
#include "engine/assets/StreamingAssets.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/TextFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Folds ASCII letters only and ignores the locale, so the bytes of other UTF-8 characters must
// match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

StreamingAssets::StreamingAssets(fs::path root) : _root(std::move(root)) {}

StreamingAssets StreamingAssets::ForAssetsRoot(const fs::path& assetsRoot) {
    return StreamingAssets(assetsRoot / FolderName);
}

bool StreamingAssets::Exists(std::string_view relativePath) const {
    const auto path = AssetPaths::ResolveInside(_root, relativePath);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

std::string StreamingAssets::ReadAllText(std::string_view relativePath) const {
    const auto path = AssetPaths::ResolveInside(_root, relativePath);
    if (!path) {
        throw AssetError("Streaming asset path '" + std::string(relativePath) + "' leaves the streaming-assets folder");
    }
    std::string reason;
    auto text = TextFile::TryRead(*path, &reason);
    if (!text) throw AssetError("Cannot read streaming asset '" + path->string() + "': " + reason);
    // `text` is an optional, so returning *text without the move would copy the whole file.
    return std::move(*text);
}

std::optional<std::string> StreamingAssets::TryReadAllText(std::string_view relativePath) const {
    const auto path = AssetPaths::ResolveInside(_root, relativePath);
    if (!path) return std::nullopt;
    return TextFile::TryRead(*path);
}

std::vector<std::string> StreamingAssets::List(std::string_view folder, std::string_view pattern, bool recursive) const {
    const auto base = AssetPaths::ResolveInside(_root, folder);
    if (!base) {
        throw AssetError("Streaming asset folder '" + std::string(folder) + "' leaves the streaming-assets folder");
    }
    std::vector<std::string> found;
    std::error_code ec;
    if (!fs::is_directory(*base, ec)) return found;

    auto consider = [&](const fs::directory_entry& entry) {
        // Kept apart from `ec`, which drives the loops below: an entry whose status cannot be read
        // is skipped without ending the listing.
        std::error_code statusError;
        if (!entry.is_regular_file(statusError)) return;
        if (!MatchesWildcard(entry.path().filename().string(), pattern)) return;
        // Relative to the root and not to `folder`: listing "levels" gives "levels/a.json".
        found.push_back(entry.path().lexically_relative(_root).generic_string());
    };
    if (recursive) {
        // Stepping with increment(ec) reports errors through `ec` where ++ would throw. An error
        // ends the loop and is raised after it, so a partial list is never returned.
        for (auto it = fs::recursive_directory_iterator(*base, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            consider(*it);
        }
    } else {
        for (auto it = fs::directory_iterator(*base, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            consider(*it);
        }
    }
    if (ec) throw AssetError("Cannot list streaming asset folder '" + base->string() + "': " + ec.message());
    // Directory iteration order is unspecified; sorting makes the result the same on every
    // machine.
    std::sort(found.begin(), found.end());
    return found;
}

bool StreamingAssets::MatchesWildcard(std::string_view name, std::string_view pattern) {
    // Greedy match with one backtrack point at the last '*': linear enough for file names.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        // Tested before the literal comparison, so a '*' in the file name cannot use up the
        // pattern's '*' as an ordinary character.
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++n;
            ++p;
        } else if (starP != std::string_view::npos) {
            // Lets the last '*' swallow one more character and retries. For "aab" against "*ab",
            // the first 'a' matches, then 'b' fails against the second 'a'; the star takes the
            // first 'a' and "ab" matches the rest.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Leftover pattern means the name was too short: "ab" does not match "abc".
    return p == pattern.size();
}

}  // namespace engine
