#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Game/Core/LevelVariantType.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarTabs.h"
#include "Schemas/Runtime/RecordError.h"
#include "Schemas/Runtime/TimeStamp.h"
#include "Utilities/Guid.h"

namespace parlor::schemas {

// Length in UTF-16 code units of UTF-8 text: a character outside the basic plane counts two.
std::size_t Utf16Length(std::string_view utf8);

// Value checks; the bound texts are the schema's own, as the message shows them.
void CheckValue(std::string_view path, std::int64_t value, std::int64_t min, std::string_view minText);
void CheckValue(std::string_view path, std::int64_t value, std::int64_t min, std::int64_t max,
                std::string_view minText, std::string_view maxText);
void CheckValue(std::string_view path, double value, double min, std::string_view minText);
void CheckValue(std::string_view path, double value, double min, double max, std::string_view minText,
                std::string_view maxText);
void CheckLength(std::string_view path, std::string_view value, std::optional<std::size_t> min,
                 std::optional<std::size_t> max);

// `wires`: every wire string of the enumeration in ordinal order, joined by ", ".
RecordError EnumError(std::string_view path, std::string_view value, std::string_view wires);
RecordError SingleMemberEnumError(std::string_view typeName, bool reading);

Guid ReadUuid(std::string_view path, std::string_view text);

// The mini-game as analytics names it: snake case, the extended column sort as "column_sort".
std::string MiniGameWireString(MiniGameType type);
MiniGameType ReadMiniGame(std::string_view path, std::string_view text);

// Number keys without a check still refuse not-a-number and the infinities: no reader of the
// events takes them.
void CheckFinite(std::string_view path, double value);

// ISO 8601 with an offset, or without one taken as UTC.
TimeStamp ReadTimeStamp(std::string_view path, std::string_view text);

// The level variant in its own JSON form: "icon_set", "color_reshuffle".
std::string LevelVariantWireString(LevelVariantType type);
LevelVariantType ReadLevelVariant(std::string_view path, std::string_view text);

// The tab by member name ("Main", "Shop", ...).
std::string BottomBarTabWireString(BottomBarTabs tab);
BottomBarTabs ReadBottomBarTab(std::string_view path, std::string_view text);

}  // namespace parlor::schemas
