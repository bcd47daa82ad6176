/*
 * Converts item kinds to display names and to and from JSON. Names count from 1 and values from 0,
 * so both directions shift by one; writing always uses the number.
 */
#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"

#include <charconv>
#include <string_view>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor::triplematch {

namespace {

constexpr std::string_view Prefix = "Item";

}  // namespace

// Value 0 gives "Item1" and 325 gives "Item326", while 326 is out of range and gives just "326".
std::string TRMGameItemTypeName(TRMGameItemType value) {
    const auto number = static_cast<std::int32_t>(value);
    if (number < 0 || number >= TRMGameItemTypeCount) return std::to_string(number);
    return std::string(Prefix) + std::to_string(number + 1);
}

void to_json(nlohmann::json& json, const TRMGameItemType& value) { json = static_cast<std::int32_t>(value); }

void from_json(const nlohmann::json& json, TRMGameItemType& value) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        // "Item1" to "Item326", written as the member names are: no sign, no leading zero.
        std::int32_t n = 0;
        const std::string_view digits = text.starts_with(Prefix) ? std::string_view(text).substr(Prefix.size()) : std::string_view();
        const char* end = digits.data() + digits.size();
        // Comparing the end pointer rejects trailing characters, as in "Item5x". A number too
        // large for the type leaves n at 0, which then fails the lower bound.
        const bool named = !digits.empty() && digits.front() != '0' && std::from_chars(digits.data(), end, n).ptr == end &&
                           n >= 1 && n <= TRMGameItemTypeCount;
        if (!named) throw FieldJsonError("", "unknown TRMGameItemType name '" + text + "'");
        value = static_cast<TRMGameItemType>(n - 1);
        return;
    }
    std::int32_t number = 0;
    FieldJson::Read(json, number);
    value = static_cast<TRMGameItemType>(number);
}

}  // namespace parlor::triplematch
