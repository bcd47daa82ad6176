// Feeds arbitrary text as a triple-match level file through the level check. Nothing may crash
// or hang, however large the pile; an accepted level holds a pile a field can show and
// objectives its pile can finish.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelValidator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace parlor::triplematch;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    TRMLevelData level;
    try {
        level.ReadJson(json);
    } catch (const std::exception&) {
        return 0;  // not a level record
    }
    if (!TRMLevelValidator::Validate(level).empty()) return 0;  // refused, with a reason
    if (level.ItemDtos.size() > static_cast<std::size_t>(TRMLevelValidator::MaxItems) || level.ObjectiveDtos.empty()) std::abort();
    for (const ObjectiveDto& objective : level.ObjectiveDtos)
        if (objective.Count < 1) std::abort();
    return 0;
}
