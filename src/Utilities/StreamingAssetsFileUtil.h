#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlor {

class ProcessState;

// Reads the files shipped in the streaming-assets folder (level files and sequences) by full
// path: the folder's root, then the path inside it. Nothing here throws or logs: a missing,
// unreadable or out-of-folder file reads as nullopt (false, an empty list); callers report what
// they need. Text is UTF-8 without a leading byte-order mark. Main thread only.
class StreamingAssetsFileUtil {
public:
    // Points reading at the streaming-assets folder; again with the same root it does nothing.
    // The boot sequence calls it before the first level file is read.
    static void Initialize(const std::filesystem::path& root);
    static bool IsInitialized();
    // The root with "/" separators and no trailing one; empty before Initialize.
    static const std::string& StreamingAssetsPath();

    // Files of outside libraries that a packed application keeps compressed: paths containing
    // "ad-viewer/" or "audience_network/", or ending in ".js" or ".dex", in any letter case.
    static bool IsThirdPartyCompressedAsset(std::string_view path);

    // The part of `fullPath` below the root ("\" read as "/", leading "/" removed); nullopt for
    // an empty path or one outside the root.
    static std::optional<std::string> GetStreamingAssetsRelativePath(std::string_view fullPath);
    static bool StreamingAssetExists(std::string_view fullPath);
    static std::optional<std::string> TryReadStreamingAsset(std::string_view fullPath);
    // Any file outside the streaming assets, e.g. a level editor's export.
    static std::optional<std::string> TryReadFile(std::string_view path);
    // Names, without folder and extension, of the files directly in `relativeFolder` whose names
    // end with `extension` in any letter case, sorted by name.
    static std::vector<std::string> GetStreamingAssetFileNames(std::string_view relativeFolder, std::string_view extension);

private:
    friend class ProcessState;
    // Back to the state before Initialize.
    static void Forget();
};

}  // namespace parlor
