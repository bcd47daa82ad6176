/*
 * Converts renderer choices to and from text and settles Auto by probing the machine for a GPU
 * node the process can open.
 */
#include "engine/platform/RendererChoice.h"

#include <filesystem>
#include <string>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine {

// The match is exact and case-sensitive: "GPU" yields nothing.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
    if (text == "auto") return RendererChoice::Auto;
    if (text == "gpu") return RendererChoice::Gpu;
    if (text == "software") return RendererChoice::Software;
    return std::nullopt;
}

std::string_view RendererChoiceName(RendererChoice choice) {
    switch (choice) {
        case RendererChoice::Gpu: return "gpu";
        case RendererChoice::Software: return "software";
        case RendererChoice::Auto: break;
    }
    return "auto";
}

bool HasGpuRenderNode() {
#if defined(__linux__)
    std::error_code ec;
    // The error code keeps the iterator from throwing: a missing or unreadable /dev/dri ends the
    // loop, and the answer is false.
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Only names beginning with "renderD" count, so "renderD128" is tried and "card0" is
        // skipped.
        if (name.rfind("renderD", 0) != 0) continue;
        // Listed is not enough: a container or a user outside the render group cannot use it.
        int fd = ::open(it->path().c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        ::close(fd);
        return true;
    }
    return false;
#else
    return true;
#endif
}

RendererChoice ResolveRendererChoice(RendererChoice choice) {
    // An explicit choice is returned without probing, even where no GPU node can be opened.
    if (choice != RendererChoice::Auto) return choice;
    return HasGpuRenderNode() ? RendererChoice::Gpu : RendererChoice::Software;
}

}  // namespace engine
