/*
 * Converts asset kinds to and from their catalogue spelling through one shared table, and tests an
 * entry for a label.
 */
#include "engine/assets/AssetEntry.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

// Both directions read this table, so a new kind needs a row here and a larger array size.
constexpr std::array<std::pair<AssetKind, std::string_view>, 5> KindNames{{
    {AssetKind::Config, "config"},
    {AssetKind::Template, "template"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::Scene, "scene"},
    {AssetKind::Text, "text"},
}};

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
    for (const auto& [k, name] : KindNames) {
        if (k == kind) return name;
    }
    return "unknown";
}

std::optional<AssetKind> ParseAssetKind(std::string_view name) {
    for (const auto& [kind, n] : KindNames) {
        if (n == name) return kind;
    }
    // Matching is exact, including case: "Config" is not a kind.
    return std::nullopt;
}

bool AssetEntry::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

}  // namespace engine
