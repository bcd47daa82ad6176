/*
 * Converts a mini-game type to and from its plain number, working through whichever of the two
 * field pointers the wrapper was built with. Reading writes straight into the wrapped field, and
 * only after the value has passed every check.
 */
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"

#include <cmath>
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
    // Null clears an optional field; for a plain field it falls through to the number check and
    // throws.
    if (saved.optionalValue && json.is_null()) {
        saved.optionalValue->reset();
        return;
    }
    // Exactly one of the numbers: a fraction or a clamped value would name another game.
    if (!json.is_number()) throw FieldJson::Mismatch("a MiniGameType number", json);
    const double number = json.get<double>();
    // The negated range test also refuses NaN. 2.5 is in range but truncates to 2, so it is
    // refused too.
    if (!(number >= 0 && number < MiniGameTypeCount) || std::trunc(number) != number)
        throw FieldJsonError("", "not a MiniGameType (0 to " + std::to_string(MiniGameTypeCount - 1) + ")");
    const auto type = static_cast<MiniGameType>(static_cast<std::int32_t>(number));
    if (saved.optionalValue) *saved.optionalValue = type;
    else *saved.value = type;
}

}  // namespace parlor
