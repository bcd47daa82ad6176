#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Authoring/TRMColorMap.h"
#include "Game/Minigames/TripleMatch/Authoring/TRMShape.h"
#include "Game/Minigames/TripleMatch/Authoring/TRMSize.h"
#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Game/Minigames/TripleMatch/Levels/TRMItemCategory.h"
#include "engine/core/Math.h"

namespace parlor::triplematch {

struct GameItemData;
struct TRMItemModel3D;

// The item database of the authoring tools: what each kind is (name, colour, shape, size,
// category), how large it is and how it rests in the tray. The level generator picks kinds from
// it; play never reads it.
class TRMGameItemsEditorConfig {
public:
    struct GameItemEditorData {
        TRMGameItemType ItemType = TRMGameItemType::Item1;
        std::string ItemName;
        TRMColorMap ColorMap = TRMColorMap::Brown;
        TRMShape Shape = TRMShape::Round;
        TRMSize Size = TRMSize::XS;
        TRMItemCategory Category = TRMItemCategory::None;
        // World units.
        float ItemRadius = 0;
        // Euler angles in degrees.
        engine::Vector3 OnTrayRotation;
    };

    // Where the shipped database lies under the assets folder.
    static constexpr const char* AssetPath = "Configs/TripleMatch/TRMGameItemsEditorConfig.json";

    TRMGameItemsEditorConfig() = default;
    explicit TRMGameItemsEditorConfig(std::vector<GameItemEditorData> items) : _gameItems(std::move(items)) {}

    // Reads the database file; throws std::runtime_error naming the file and the fault.
    static TRMGameItemsEditorConfig Load(const std::filesystem::path& path);
    // From the JSON text; throws std::runtime_error on a malformed entry.
    static TRMGameItemsEditorConfig Parse(const std::string& text);
    std::string ToJsonText() const;

    const std::vector<GameItemEditorData>& GameItems() const { return _gameItems; }
    std::vector<GameItemEditorData>& GameItems() { return _gameItems; }

    // The first entry of the kind decides; 0 and the zero vector when the kind has none.
    float GetItemRadius(TRMGameItemType kind) const;
    engine::Vector3 GetItemOnTrayRotation(TRMGameItemType kind) const;
    // The first entry of the item table entry's kind; an all-default record when none.
    GameItemEditorData Get(const GameItemData& item) const;
    // True with the first entry of the kind; false with an all-default record.
    bool TryGet(TRMGameItemType kind, GameItemEditorData& data) const;
    // Renames every entry of the kind.
    void UpdateItemName(TRMGameItemType kind, const std::string& name);

    // The kinds, first entry each, whose category lies in `categories`, in table order.
    std::vector<GameItemEditorData> KindsIn(TRMItemCategory categories) const;
    // The kind's procedural mesh, as the field draws it.
    static TRMItemModel3D Mesh(TRMGameItemType kind);

private:
    const GameItemEditorData* Find(TRMGameItemType kind) const;

    std::vector<GameItemEditorData> _gameItems;
};

using GameItemEditorData = TRMGameItemsEditorConfig::GameItemEditorData;

}  // namespace parlor::triplematch
