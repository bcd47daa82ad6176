#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/RegularFile.h"

namespace engine {

// Whole-file reads of UTF-8 text assets.
class TextFile {
public:
    // The file's text without a leading byte-order mark, or nullopt with the reason when given.
    // Anything but a regular file is refused without waiting on it, and so is a file larger
    // than `maxBytes`.
    static std::optional<std::string> TryRead(const std::filesystem::path& path, std::string* reason = nullptr,
                                              std::size_t maxBytes = RegularFile::DefaultMaxBytes);
};

}  // namespace engine
