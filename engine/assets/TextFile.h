#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Whole-file reads of UTF-8 text assets.
class TextFile {
public:
    // The file's text without a leading byte-order mark, or nullopt with the reason when given.
    static std::optional<std::string> TryRead(const std::filesystem::path& path, std::string* reason = nullptr);
};

}  // namespace engine
