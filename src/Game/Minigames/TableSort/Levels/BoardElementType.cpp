#include "Game/Minigames/TableSort/Levels/BoardElementType.h"

#include <array>

#include "Game/Minigames/ColumnSort/RodEnumJson.h"

namespace parlor::tablesort {

namespace {

using columnsort::RodEnumJson;

constexpr std::array<RodEnumJson::Entry<BoardElementType>, 5> BoardElementTypeNames{{
    {BoardElementType::Item, "Item"},
    {BoardElementType::Ground, "Ground"},
    {BoardElementType::Spawner, "Spawner"},
    {BoardElementType::HiddenItem, "HiddenItem"},
    {BoardElementType::Empty, "Empty"},
}};

}  // namespace

std::string_view BoardElementTypeName(BoardElementType value) { return RodEnumJson::NameOf<BoardElementType>(BoardElementTypeNames, value); }

void to_json(nlohmann::json& json, const BoardElementType& value) { RodEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, BoardElementType& value) { RodEnumJson::Read<BoardElementType>(json, BoardElementTypeNames, "BoardElementType", value); }

}  // namespace parlor::tablesort
