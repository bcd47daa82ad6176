#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Authoring/TRMGameItemsEditorConfig.h"
#include "engine/render/Bitmap.h"

namespace parlor::triplematch {

// Bakes the objectives-bar icon of every kind of the item database through the icon showcase:
// the kind's mesh in its tray pose seen a little from the side, outlined, 128 px. The PNGs ship under the assets and the
// item table's sprite references name them, so play only reads pictures.
class TRMIconBaker {
public:
    // Under the assets root.
    static constexpr const char* Folder = "Sprites/TripleMatch";
    // Outline width handed to the showcase, which doubles it.
    static constexpr float OutlineWidth = 2;
    // Degrees added to the tray pose's turn about the vertical.
    static constexpr float IconYaw = 30;

    struct Icon {
        TRMGameItemType Kind = TRMGameItemType::Item1;
        engine::Bitmap Image;
    };

    explicit TRMIconBaker(TRMGameItemsEditorConfig items) : _items(std::move(items)) {}

    // "TRMItemIcon_Item<N>": the sprite key, and the stem of the kind's file.
    static std::string SpriteKey(TRMGameItemType kind);
    // Folder/SpriteKey.png, relative to the assets root.
    static std::string RelativeFile(TRMGameItemType kind);

    // The icon of every kind, first database entry each, in table order, drawn on a rig in an
    // engine of the bake's own; throws std::runtime_error when the showcase refuses one.
    std::vector<Icon> Bake() const;
    // Bakes and writes them under the assets root; the files written. Throws
    // std::runtime_error naming a file that cannot be written.
    std::vector<std::filesystem::path> Write(const std::filesystem::path& assetsRoot) const;

private:
    TRMGameItemsEditorConfig _items;
};

}  // namespace parlor::triplematch
