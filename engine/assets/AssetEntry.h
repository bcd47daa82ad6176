#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AssetKind { Config, Template, Sprite, Scene, Text };

// "config", "template", "sprite", "scene", "text": the names used in the catalogue file.
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> ParseAssetKind(std::string_view name);

// One entry of the asset catalogue.
struct AssetEntry {
    std::string address;
    std::vector<std::string> labels;
    AssetKind kind = AssetKind::Config;
    std::string file;  // relative to the assets root; empty for scenes and templates built in code

    bool HasLabel(std::string_view label) const;
};

}  // namespace engine
