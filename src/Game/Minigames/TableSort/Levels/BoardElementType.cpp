/*
 * Gives board element types their names and their JSON form through one shared name table.
 */
#include "Game/Minigames/TableSort/Levels/BoardElementType.h"

#include <array>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::tablesort {

namespace {

// Serves both the name lookup and reading by name, so a new member needs a row here and a larger
// array size.
constexpr std::array<NumberedEnumJson::Entry<BoardElementType>, 5> BoardElementTypeNames{{
    {BoardElementType::Item, "Item"},
    {BoardElementType::Ground, "Ground"},
    {BoardElementType::Spawner, "Spawner"},
    {BoardElementType::HiddenItem, "HiddenItem"},
    {BoardElementType::Empty, "Empty"},
}};

}  // namespace

std::string_view BoardElementTypeName(BoardElementType value) { return NumberedEnumJson::NameOf<BoardElementType>(BoardElementTypeNames, value); }

void to_json(nlohmann::json& json, const BoardElementType& value) { NumberedEnumJson::Write(json, value); }

// A number outside the enumeration gets through reading; the level validator's default case
// reports it.
void from_json(const nlohmann::json& json, BoardElementType& value) { NumberedEnumJson::Read<BoardElementType>(json, BoardElementTypeNames, "BoardElementType", value); }

}  // namespace parlor::tablesort
