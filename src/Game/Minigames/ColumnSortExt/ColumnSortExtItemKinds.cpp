/*
 * Maps a piece and its colour to a fixed-form GUID and back, so that no lookup table is needed.
 * Both directions share one prefix and the same digit layout, and the decoder checks itself by
 * encoding its result again.
 */
#include "Game/Minigames/ColumnSortExt/ColumnSortExtItemKinds.h"

#include <string>

#include <fmt/format.h>

namespace parlor::columnsortext {

namespace {

constexpr std::string_view KindPrefix = "c5e70000aa00400080000000";

}  // namespace

RodItemConfigReference ColumnSortExtItemKinds::KindOf(const columnsort::RodItemData& piece) {
    // Colour numbers start at 1, so no kind's GUID is all zeros.
    const auto id = static_cast<unsigned>(static_cast<int>(piece.Id) & 0xFF);
    // Id takes two hex digits and colour plus one takes six, filling the 24-character prefix up to
    // 32: id 2 with colour 4 ends in 02000005.
    const auto color = static_cast<unsigned>((static_cast<int>(piece.Color) + 1) & 0xFFFFFF);
    return RodItemConfigReference(SerializableGuid(fmt::format("{}{:02x}{:06x}", KindPrefix, id, color)));
}

bool ColumnSortExtItemKinds::TryGetPiece(const RodItemConfigReference& kind, columnsort::RodItemData& piece) {
    const std::string text = kind.Uuid().ToString();
    if (text.size() != 32 || text.compare(0, KindPrefix.size(), KindPrefix) != 0) return false;
    const int id = std::stoi(text.substr(KindPrefix.size(), 2), nullptr, 16);
    const int color = std::stoi(text.substr(KindPrefix.size() + 2), nullptr, 16) - 1;
    piece = {static_cast<columnsort::RodItem>(id), static_cast<columnsort::RodItemColor>(color)};
    // By now piece has been overwritten, even if this comparison fails; the earlier return leaves
    // it untouched.
    return KindOf(piece).SameKind(kind);
}

}  // namespace parlor::columnsortext
