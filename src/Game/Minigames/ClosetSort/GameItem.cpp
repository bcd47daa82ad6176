/*
 * Ties each item kind to its name in one table that serves both the name lookup and the JSON
 * reader; writing works from the value alone and does not consult the table.
 */
#include "Game/Minigames/ClosetSort/GameItem.h"

#include <array>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::closetsort {

namespace {

// The size is fixed, so a new kind needs its own entry here and a larger count.
constexpr std::array<NumberedEnumJson::Entry<GameItem>, 8> GameItemNames{{
    {GameItem::Item1, "Item1"},
    {GameItem::Item2, "Item2"},
    {GameItem::Item3, "Item3"},
    {GameItem::Item4, "Item4"},
    {GameItem::Item5, "Item5"},
    {GameItem::Item6, "Item6"},
    {GameItem::Item7, "Item7"},
    {GameItem::Item8, "Item8"},
}};

}  // namespace

std::string_view GameItemName(GameItem value) { return NumberedEnumJson::NameOf<GameItem>(GameItemNames, value); }

void to_json(nlohmann::json& json, const GameItem& value) { NumberedEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, GameItem& value) { NumberedEnumJson::Read<GameItem>(json, GameItemNames, "GameItem", value); }

}  // namespace parlor::closetsort
