#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace engine {

// Texts for error lines about stored files, which must never carry the stored content (it may
// hold ids) and must stay short whatever the file holds.
class SafeText {
public:
    static constexpr std::size_t MaxNameLength = 48;
    static constexpr std::size_t MaxLineLength = 1000;

    // A key or other name from a file, quoted: printable ASCII kept, anything else as '?',
    // cut after MaxNameLength characters.
    static std::string Name(std::string_view name);
    // Why a JSON text did not parse, with the byte offset but without the text read
    // (nlohmann's messages quote it); other exceptions' own messages.
    static std::string JsonError(const std::exception& error);
    // `line` cut to MaxLineLength characters.
    static std::string Bounded(std::string line);
};

}  // namespace engine
