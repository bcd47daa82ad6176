#include "Game/Modules/LevelProgression/SavedMiniGameType.h"

#include <cstdint>
#include <string>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

void to_json(nlohmann::json& json, const SavedMiniGameType& saved) {
    if (saved.optionalValue) {
        json = *saved.optionalValue ? nlohmann::json(static_cast<std::int32_t>(**saved.optionalValue)) : nlohmann::json(nullptr);
    } else {
        json = static_cast<std::int32_t>(*saved.value);
    }
}

void from_json(const nlohmann::json& json, SavedMiniGameType& saved) {
    if (saved.optionalValue && json.is_null()) {
        saved.optionalValue->reset();
        return;
    }
    std::int32_t number = 0;
    FieldJson::Read(json, number);
    const auto type = static_cast<MiniGameType>(number);
    if (MiniGameTypeName(type).empty()) throw FieldJsonError("", std::to_string(number) + " is not a MiniGameType");
    if (saved.optionalValue) *saved.optionalValue = type;
    else *saved.value = type;
}

}  // namespace parlor
