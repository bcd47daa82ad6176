/*
 * Keeps one table of shape values and their texts, which both TileShapeName and the JSON reader
 * look up, so the two agree on names. Writing JSON needs no table.
 */
#include "Game/Minigames/TileSort/TileShape.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::tilesort {

namespace {

struct ShapeNames {
    std::array<std::string, TileIconCount + 1> texts;
    std::array<NumberedEnumJson::Entry<TileShape>, TileIconCount + 1> entries;

    ShapeNames() {
        texts[0] = "Random";
        entries[0] = {TileShape::Random, texts[0]};
        // Names count from 1 and values from 0, and slot 0 is taken by Random: value 6 becomes
        // "Icon07" in slot 7.
        for (int i = 0; i < TileIconCount; ++i) {
            const auto at = static_cast<std::size_t>(i + 1);
            texts[at] = fmt::format("Icon{:02d}", i + 1);
            entries[at] = {static_cast<TileShape>(i), texts[at]};
        }
    }
};

const ShapeNames& Names() {
    // Built on the first call and kept for the whole run.
    static const ShapeNames names;
    return names;
}

}  // namespace

std::string TileShapeName(TileShape shape) {
    const std::string_view name = NumberedEnumJson::NameOf<TileShape>(Names().entries, shape);
    // An empty name means the value has no entry, so 50 comes out as "50".
    return name.empty() ? std::to_string(static_cast<std::int32_t>(shape)) : std::string(name);
}

void to_json(nlohmann::json& json, const TileShape& value) { NumberedEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, TileShape& value) { NumberedEnumJson::Read<TileShape>(json, Names().entries, "TileShape", value); }

}  // namespace parlor::tilesort
