// Feeds arbitrary text as the stored meta save. Nothing may crash; what is kept of it must be
// sound: it writes, reads back strictly and writes the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace parlor;
    const nlohmann::json json =
        nlohmann::json::parse(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return 0;
    GameMetaModelContainer container;
    container.FromJsonKeepingSound(json);

    nlohmann::json written;
    container.ToJson(written);
    GameMetaModelContainer reread;
    try {
        reread.FromJson(written);
    } catch (...) {
        std::abort();
    }
    if (!reread.FromJsonKeepingSound(written).empty()) std::abort();
    nlohmann::json rewritten;
    reread.ToJson(rewritten);
    if (rewritten != written) std::abort();
    return 0;
}
