/*
 * Keeps one reader and its root for the whole process, set by Initialize and dropped by Forget.
 * Lookups by full path first go through GetStreamingAssetsRelativePath, which compares the path
 * with the root as text, case included, and then ask the reader for the remainder. Exceptions
 * raised while reading or listing are turned into the empty result of the method concerned.
 */
#include "Utilities/StreamingAssetsFileUtil.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/assets/StreamingAssets.h"
#include "engine/assets/TextFile.h"

namespace parlor {

namespace {

struct StreamingAssetsState {
    std::unique_ptr<engine::StreamingAssets> reader;
    std::string root;  // "/"-separated, no trailing "/"
};

StreamingAssetsState& Current() {
    static StreamingAssetsState state;
    return state;
}

std::string Slashed(std::string_view path) {
    std::string text(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of non-ASCII UTF-8 are where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

void StreamingAssetsFileUtil::Initialize(const std::filesystem::path& root) {
    // generic_string leaves a backslash alone on platforms where it is no separator, hence
    // Slashed. The loop below stops at one character, so a root of "/" keeps its slash.
    std::string slashed = Slashed(root.generic_string());
    while (slashed.size() > 1 && slashed.back() == '/') slashed.pop_back();
    StreamingAssetsState& state = Current();
    if (state.reader && state.root == slashed) return;
    // Made before the root is replaced: if the constructor throws, the previous reader and root
    // both stay in place.
    state.reader = std::make_unique<engine::StreamingAssets>(root);
    state.root = std::move(slashed);
}

void StreamingAssetsFileUtil::Forget() {
    Current().reader.reset();
    Current().root.clear();
}

bool StreamingAssetsFileUtil::IsInitialized() { return Current().reader != nullptr; }

const std::string& StreamingAssetsFileUtil::StreamingAssetsPath() { return Current().root; }

bool StreamingAssetsFileUtil::IsThirdPartyCompressedAsset(std::string_view path) {
    if (path.empty()) return false;
    const std::string lower = Lower(path);
    // The folder names may stand anywhere in the path, the extensions only at its end: "a/b.js"
    // matches, "a/b.json" does not.
    return lower.find("ad-viewer/") != std::string::npos || lower.find("audience_network/") != std::string::npos ||
           EndsWith(lower, ".js") || EndsWith(lower, ".dex");
}

// With the root "/data/sa", "/data/sa//levels/1.txt" gives "levels/1.txt", "/data/sax/1.txt" gives
// nullopt, and the root itself gives an empty string, not nullopt.
std::optional<std::string> StreamingAssetsFileUtil::GetStreamingAssetsRelativePath(std::string_view fullPath) {
    const StreamingAssetsState& state = Current();
    if (fullPath.empty() || !state.reader) return std::nullopt;
    const std::string path = Slashed(fullPath);
    if (path.compare(0, state.root.size(), state.root) != 0) return std::nullopt;
    // "<root>x/..." is a sibling folder whose name merely starts like the root.
    if (path.size() > state.root.size() && path[state.root.size()] != '/' && state.root.back() != '/') return std::nullopt;
    std::size_t start = state.root.size();
    while (start < path.size() && path[start] == '/') ++start;
    return path.substr(start);
}

bool StreamingAssetsFileUtil::StreamingAssetExists(std::string_view fullPath) {
    const auto relative = GetStreamingAssetsRelativePath(fullPath);
    if (!relative) return false;
    try {
        return Current().reader->Exists(*relative);
    } catch (...) {
        return false;
    }
}

std::optional<std::string> StreamingAssetsFileUtil::TryReadStreamingAsset(std::string_view fullPath) {
    const auto relative = GetStreamingAssetsRelativePath(fullPath);
    // An empty remainder means the root folder itself, which has no text to read.
    if (!relative || relative->empty()) return std::nullopt;
    try {
        return Current().reader->TryReadAllText(*relative);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> StreamingAssetsFileUtil::TryReadFile(std::string_view path) {
    if (path.empty()) return std::nullopt;
    try {
        // The path is built inside the try because that conversion can throw as well.
        return engine::TextFile::TryRead(std::filesystem::path(std::string(path)));
    } catch (...) {
        return std::nullopt;
    }
}

std::vector<std::string> StreamingAssetsFileUtil::GetStreamingAssetFileNames(std::string_view relativeFolder,
                                                                            std::string_view extension) {
    std::vector<std::string> names;
    const StreamingAssetsState& state = Current();
    if (!state.reader) return names;
    try {
        const std::string lowerExtension = Lower(extension);
        for (const auto& path : state.reader->List(relativeFolder, "*" + std::string(extension), false)) {
            // Without a "/" find_last_of returns npos, and adding 1 wraps to 0, so the whole path
            // is the name.
            const std::string_view name = std::string_view(path).substr(path.find_last_of('/') + 1);
            // Besides matching in any letter case, this ensures that the name is at least as long
            // as the extension, so the subtraction below cannot wrap. With ".txt", "Level_01.TXT"
            // becomes "Level_01".
            if (!EndsWith(Lower(name), lowerExtension)) continue;
            names.emplace_back(name.substr(0, name.size() - extension.size()));
        }
    } catch (...) {
        // A failure halfway gives an empty list, not a partial one.
        names.clear();
    }
    return names;
}

}  // namespace parlor
