/*
 * Translates mini-game types to and from text by scanning one table, so names and JSON texts
 * cannot drift apart. The plain name functions report a miss with an empty result, while the JSON
 * functions throw.
 */
#include "Game/Core/MiniGameType.h"

#include <array>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace parlor {

namespace {

struct TypeTexts {
    MiniGameType type;
    std::string_view name;
    std::string_view snake;
};

// The size is fixed by MiniGameTypeCount: an extra row fails to compile, but a missing one leaves
// a blank entry of type TableSort whose empty name would match empty text.
constexpr std::array<TypeTexts, MiniGameTypeCount> Texts{{
    {MiniGameType::TableSort, "TableSort", "table_sort"},
    {MiniGameType::ColumnSort, "ColumnSort", "column_sort"},
    {MiniGameType::ClosetSort, "ClosetSort", "closet_sort"},
    {MiniGameType::TileSort, "TileSort", "tile_sort"},
    {MiniGameType::ColumnSortExt, "ColumnSortExt", "column_sort_ext"},
    {MiniGameType::LiquidSort, "LiquidSort", "liquid_sort"},
    {MiniGameType::ArrowsAway, "ArrowsAway", "arrows_away"},
    {MiniGameType::CaptureCat, "CaptureCat", "capture_cat"},
    {MiniGameType::TripleMatch, "TripleMatch", "triple_match"},
}};

const TypeTexts* Find(MiniGameType type) {
    for (const auto& t : Texts)
        if (t.type == type) return &t;
    return nullptr;
}

}  // namespace

std::string_view MiniGameTypeName(MiniGameType type) {
    const auto* t = Find(type);
    return t ? t->name : std::string_view{};
}

std::optional<MiniGameType> MiniGameTypeFromName(std::string_view name) {
    for (const auto& t : Texts)
        if (t.name == name) return t.type;
    return std::nullopt;
}

void to_json(nlohmann::json& json, const MiniGameType& type) {
    const auto* t = Find(type);
    // Refuses to write a value without a row, such as 9, instead of storing text that could not be
    // read back.
    if (!t) throw std::out_of_range("MiniGameType value " + std::to_string(static_cast<int>(type)) + " is out of range");
    json = std::string(t->snake);
}

void from_json(const nlohmann::json& json, MiniGameType& type) {
    if (json.is_null()) throw std::invalid_argument("Value cannot be null.");
    // Other JSON kinds are turned into their text, so the number 5 becomes "5", matches no row and
    // is named in the error.
    const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
    for (const auto& t : Texts) {
        if (t.snake == text || t.name == text) {
            type = t.type;
            return;
        }
    }
    throw std::invalid_argument("Unknown MiniGameType: " + text);
}

}  // namespace parlor
