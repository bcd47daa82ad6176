/*
 * Converts sets of category bits to readable text and to and from JSON. One table of members and
 * names serves both directions: the text writer walks it to split a value into names, and the JSON
 * reader searches it to turn names back into bits.
 */
#include "Game/Minigames/TripleMatch/Levels/TRMItemCategory.h"

#include <array>
#include <string_view>
#include <utility>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor::triplematch {

namespace {

using C = TRMItemCategory;

// The order here is the order of names in the text. A new category needs an entry, or it is
// written as a number and its name is rejected on reading.
constexpr std::array<std::pair<C, std::string_view>, 9> TRMItemCategoryNames{{
    {C::None, "None"},
    {C::Food, "Food"},
    {C::SportingGoods, "SportingGoods"},
    {C::VegetablesAndFruits, "VegetablesAndFruits"},
    {C::Nature, "Nature"},
    {C::Toys, "Toys"},
    {C::Household, "Household"},
    {C::KelmoraBrand, "KelmoraBrand"},
    {C::Instruments, "Instruments"},
}};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

// Each named bit is cleared once written, so what remains at the end has no name: 17 gives "Food,
// Toys" and 257 gives "Food, 256".
std::string TRMItemCategoryText(TRMItemCategory value) {
    auto rest = static_cast<std::int32_t>(value);
    if (rest == 0) return "None";
    std::string text;
    for (const auto& [member, name] : TRMItemCategoryNames) {
        const auto bit = static_cast<std::int32_t>(member);
        // The None entry has to be skipped, because a mask of zero would match every value.
        if (bit == 0 || (rest & bit) != bit) continue;
        if (!text.empty()) text += ", ";
        text += name;
        rest &= ~bit;
    }
    if (rest != 0) text += (text.empty() ? "" : ", ") + std::to_string(rest);
    return text;
}

void to_json(nlohmann::json& json, const TRMItemCategory& value) { json = static_cast<std::int32_t>(value); }

// "Food, Toys" gives 1 | 16 = 17. An empty part, as after a trailing comma, matches no name and
// throws; value is assigned only at the end, so a failed read leaves it unchanged.
void from_json(const nlohmann::json& json, TRMItemCategory& value) {
    if (!json.is_string()) {
        std::int32_t number = 0;
        FieldJson::Read(json, number);
        value = static_cast<TRMItemCategory>(number);
        return;
    }
    std::string_view rest = json.get_ref<const std::string&>();
    std::int32_t bits = 0;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = Trim(rest.substr(0, comma));
        bool found = false;
        for (const auto& [member, name] : TRMItemCategoryNames)
            if (name == part) {
                bits |= static_cast<std::int32_t>(member);
                found = true;
            }
        if (!found) throw FieldJsonError("", "unknown TRMItemCategory name '" + std::string(part) + "'");
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    value = static_cast<TRMItemCategory>(bits);
}

}  // namespace parlor::triplematch
