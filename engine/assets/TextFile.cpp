/*
 * Wraps RegularFile::Read for text, turning any status but Ok into nullopt.
 */
#include "engine/assets/TextFile.h"

namespace engine {

std::optional<std::string> TextFile::TryRead(const std::filesystem::path& path, std::string* reason, std::size_t maxBytes) {
    RegularFile::ReadResult read = RegularFile::Read(path, maxBytes);
    if (read.status != RegularFile::Status::Ok) {
        if (reason) *reason = read.status == RegularFile::Status::Missing ? "no such file" : read.reason;
        return std::nullopt;
    }
    // rfind at position 0 tests only the start, so the same bytes further in stay.
    if (read.text.rfind("\xEF\xBB\xBF", 0) == 0) read.text.erase(0, 3);
    return std::move(read.text);
}

}  // namespace engine
