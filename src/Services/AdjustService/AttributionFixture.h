#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Services/AdjustService/AttributionData.h"

namespace parlor {

// What the stand-in attribution SDK answers for this install: its deferred deep link, its
// attribution, how many frames after the start they come, and from which thread.
struct AttributionFixture {
    static constexpr int MaxDelayFrames = 60 * 60 * 10;

    std::optional<std::string> DeferredDeepLink;
    // None: the SDK never reports an attribution.
    std::optional<AttributionData> Attribution = AttributionData{};
    int DelayFrames = 2;
    bool FromWorkerThread = false;
    std::optional<std::string> GoogleAdId;

    // {"deferred_deep_link": text, "attribution": {"network": text, ...} or null, "delay_frames":
    // 0..36000, "from_worker_thread": bool, "google_ad_id": text}; every member may be left out.
    // Anything else is std::invalid_argument.
    static AttributionFixture FromJson(std::string_view text);
    // The same from a file of at most MaxFileBytes; a file that cannot be read is refused too.
    static constexpr std::size_t MaxFileBytes = 64 * 1024;
    static AttributionFixture ReadFile(const std::filesystem::path& path);
};

}  // namespace parlor
