#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Read-only access to the files shipped in the streaming-assets folder (level files, sequences).
// Paths are relative to its root, "/" or "\" separated; a path that would leave the root
// (absolute, or climbing out with "..") is refused, since such paths can come from level data.
class StreamingAssets {
public:
    static constexpr const char* FolderName = "StreamingAssets";

    explicit StreamingAssets(std::filesystem::path root);
    static StreamingAssets ForAssetsRoot(const std::filesystem::path& assetsRoot);  // <assets>/StreamingAssets

    const std::filesystem::path& Root() const { return _root; }

    // False for missing files, folders and refused paths.
    bool Exists(std::string_view relativePath) const;
    // UTF-8 text without a leading byte-order mark. Throws AssetError naming the path.
    std::string ReadAllText(std::string_view relativePath) const;
    std::optional<std::string> TryReadAllText(std::string_view relativePath) const;
    // Files under `folder` whose names match `pattern` ('*' and '?', letter case ignored), as
    // root-relative "/" paths, sorted. A missing folder lists nothing; a refused one throws.
    std::vector<std::string> List(std::string_view folder, std::string_view pattern, bool recursive) const;

    static bool MatchesWildcard(std::string_view name, std::string_view pattern);

private:
    std::filesystem::path _root;
};

}  // namespace engine
