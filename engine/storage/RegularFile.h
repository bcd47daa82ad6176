#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Reads and appends that cannot block: files are opened without waiting (a FIFO, a device or a
// folder in a file's place is refused, never waited on) and a read stops at a size limit.
class RegularFile {
public:
    enum class Status {
        Ok,
        Missing,  // nothing under that name
        Failed,   // there, but not readable as a regular file: see the reason
        TooLarge, // a regular file, read up to the size limit and no further
    };

    struct ReadResult {
        Status status = Status::Missing;
        std::string text;
        std::string reason;  // why it failed; never any of the file's content
    };

    static constexpr std::size_t DefaultMaxBytes = std::size_t{256} << 20;

    static ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes = DefaultMaxBytes);

    // Appends `text` to a regular file, creating it with `mode`; a file found more widely
    // readable than `mode` is narrowed to it. Returns "" or why it failed.
    static std::string Append(const std::filesystem::path& path, std::string_view text, std::filesystem::perms mode);
};

}  // namespace engine
