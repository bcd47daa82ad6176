/*
 * Checks field values and converts enumerations, UUIDs and time stamps to or from their text. A
 * check returns silently when the value passes and throws RecordError when it does not; functions
 * given a path put it into the message through Field. The writing and reading helpers of an
 * enumeration form a pair and must agree on its texts. No state is kept between calls.
 */
#include "Schemas/Runtime/RecordChecks.h"

#include <array>
#include <charconv>
#include <cmath>

namespace parlor::schemas {
namespace {

std::string NumberText(double value) {
    // to_chars would spell these values "nan" and "inf", so they are named by hand first.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // The shortest round-trip text of a double needs at most 24 characters, so 32 is enough.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string Field(std::string_view path) { return "Validation failed for field '" + std::string(path) + "': "; }

[[noreturn]] void FailLower(std::string_view path, const std::string& value, std::string_view minText) {
    throw RecordError(Field(path) + "value " + value + " must be >= " + std::string(minText));
}

[[noreturn]] void FailRange(std::string_view path, const std::string& value, std::string_view minText,
                            std::string_view maxText) {
    throw RecordError(Field(path) + "value " + value + " must be >= " + std::string(minText) + " and <= " +
                      std::string(maxText));
}

// Indexed by the numeric value of MiniGameType, so the order must follow the enumeration.
// Positions 1 and 4 share "column_sort".
constexpr std::array<std::string_view, MiniGameTypeCount> MiniGameWires{
    "table_sort", "column_sort", "closet_sort", "tile_sort", "column_sort",
    "liquid_sort", "arrows_away", "capture_cat", "triple_match",
};

}  // namespace

void CheckFinite(std::string_view path, double value) {
    if (!std::isfinite(value))
        throw RecordError(Field(path) + "value " + NumberText(value) + " must be a finite number");
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80)
            continue;  // continuation byte
        // Lead bytes from 0xF0 start four-byte characters, which take a surrogate pair in UTF-16.
        // The two bytes C3 A9 count 1, and the four bytes F0 9F 98 80 count 2.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

void CheckValue(std::string_view path, std::int64_t value, std::int64_t min, std::string_view minText) {
    if (value < min)
        FailLower(path, std::to_string(value), minText);
}

void CheckValue(std::string_view path, std::int64_t value, std::int64_t min, std::int64_t max,
                std::string_view minText, std::string_view maxText) {
    // Both bounds are inclusive: with 1 to 5, the values 1 and 5 pass while 0 and 6 throw.
    if (value < min || value > max)
        FailRange(path, std::to_string(value), minText, maxText);
}

void CheckValue(std::string_view path, double value, double min, std::string_view minText) {
    // NaN compares false with everything, so value < min alone would let it through; positive
    // infinity is refused even though there is no upper bound.
    if (!std::isfinite(value) || value < min)
        FailLower(path, NumberText(value), minText);
}

void CheckValue(std::string_view path, double value, double min, double max, std::string_view minText,
                std::string_view maxText) {
    if (!std::isfinite(value) || value < min || value > max)
        FailRange(path, NumberText(value), minText, maxText);
}

void CheckLength(std::string_view path, std::string_view value, std::optional<std::size_t> min,
                 std::optional<std::size_t> max) {
    const std::size_t length = Utf16Length(value);
    // An absent bound counts as met. With neither given the check passes at once, so the last
    // branch below can rely on max being set.
    if ((!min || length >= *min) && (!max || length <= *max))
        return;
    std::string bounds;
    if (min && max)
        bounds = ">= " + std::to_string(*min) + " and <= " + std::to_string(*max);
    else if (min)
        bounds = ">= " + std::to_string(*min);
    else
        bounds = "<= " + std::to_string(*max);
    throw RecordError(Field(path) + "value '" + std::string(value) + "' has length " + std::to_string(length) +
                      " but must be " + bounds);
}

// Builds the error without throwing it; that is left to the caller.
RecordError EnumError(std::string_view path, std::string_view value, std::string_view wires) {
    return RecordError(Field(path) + "value '" + std::string(value) + "' is not a valid enum (expected one of: " +
                       std::string(wires) + ")");
}

RecordError SingleMemberEnumError(std::string_view typeName, bool reading) {
    return RecordError(std::string(reading ? "Cannot unmarshal type " : "Cannot marshal type ") +
                       std::string(typeName));
}

Guid ReadUuid(std::string_view path, std::string_view text) {
    // TryParse reports bad text through an empty result; this turns it into an error that names
    // the field.
    if (const auto guid = Guid::TryParse(text))
        return *guid;
    throw RecordError(Field(path) + "value '" + std::string(text) + "' is not a UUID");
}

std::string MiniGameWireString(MiniGameType type) {
    // Kept signed so that the check below catches negative values before the cast to an array
    // index.
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= MiniGameTypeCount)
        throw RecordError("Cannot marshal type MiniGameType: " + std::to_string(index));
    return std::string(MiniGameWires[static_cast<std::size_t>(index)]);
}

// The front-to-back scan settles the duplicate: "column_sort" matches at index 1 and never reaches
// 4, so a written 4 reads back as 1.
MiniGameType ReadMiniGame(std::string_view path, std::string_view text) {
    // "column_sort" reads back as the plain column sort; the extended one has no text of its own.
    for (std::size_t i = 0; i < MiniGameWires.size(); ++i)
        if (MiniGameWires[i] == text)
            return static_cast<MiniGameType>(i);
    throw RecordError(Field(path) + "value '" + std::string(text) + "' is not a mini-game");
}

TimeStamp ReadTimeStamp(std::string_view path, std::string_view text) {
    if (const auto stamp = TimeStamp::TryParse(text))
        return *stamp;
    throw RecordError(Field(path) + "value '" + std::string(text) + "' is not an ISO 8601 time stamp");
}

std::string LevelVariantWireString(LevelVariantType type) {
    switch (type) {
        case LevelVariantType::IconSet: return "icon_set";
        case LevelVariantType::ColorReshuffle: return "color_reshuffle";
    }
    throw RecordError("Cannot marshal type LevelVariantType: " + std::to_string(static_cast<std::int32_t>(type)));
}

LevelVariantType ReadLevelVariant(std::string_view path, std::string_view text) {
    if (text == "icon_set")
        return LevelVariantType::IconSet;
    if (text == "color_reshuffle")
        return LevelVariantType::ColorReshuffle;
    throw RecordError(Field(path) + "value '" + std::string(text) + "' is not a level variant");
}

std::string BottomBarTabWireString(BottomBarTabs tab) {
    // An empty name marks a value without a tab name; it is refused here instead of being written.
    auto name = BottomBarTabName(tab);
    if (name.empty())
        throw RecordError("Cannot marshal type BottomBarTabs: " + std::to_string(static_cast<std::int32_t>(tab)));
    return name;
}

BottomBarTabs ReadBottomBarTab(std::string_view path, std::string_view text) {
    // Tries each number up to ComingSoon against BottomBarTabName, so no second list of names is
    // kept. A tab numbered above ComingSoon would not be found until this limit moves.
    for (std::int32_t i = 0; i <= static_cast<std::int32_t>(BottomBarTabs::ComingSoon); ++i)
        if (BottomBarTabName(static_cast<BottomBarTabs>(i)) == text)
            return static_cast<BottomBarTabs>(i);
    throw RecordError(Field(path) + "value '" + std::string(text) + "' is not a bottom-bar tab");
}

}  // namespace parlor::schemas
