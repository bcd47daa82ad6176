/*
 * Loads the config asset, looks up a kind's prefab or icon in the item table and works out the
 * spawn rectangle from the camera settings. Both lookups share one linear search.
 */
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"

#include <cmath>
#include <string>

#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfigReference.h"
#include "Utilities/MathUtils.h"

namespace parlor::triplematch {

namespace {

// The member pointer selects which reference is copied out. With duplicate entries of a kind, the
// first one wins.
template <class TReference, class TField>
bool FindFirst(const std::vector<GameItemData>& items, TRMGameItemType kind, TField GameItemData::*field, TReference& found) {
    for (const GameItemData& item : items)
        if (item.ItemType == kind) {
            found = item.*field;
            return true;
        }
    // Resets the output on a miss, so a caller's earlier reference does not linger.
    found = TReference();
    return false;
}

}  // namespace

void TRMConfig::ReadJson(const nlohmann::json& asset) {
    VTConfigJson::Read(*this, asset);
    // Checked after the read, since it tests the loaded value; an asset that omits the field is
    // judged by what the read leaves there.
    if (_traySlotCount != RequiredTraySlotCount)
        throw FieldJsonError("TraySlotCount", "the tray has " + std::to_string(RequiredTraySlotCount) +
                                                  " slots: a level is lost at more than " +
                                                  std::to_string(RequiredTraySlotCount - 1) + " items in it");
}

bool TRMConfig::TryGetItemRefByType(TRMGameItemType kind, VTPrefabReference<>& reference) const {
    return FindFirst(_gameItems, kind, &GameItemData::PrefabRef, reference);
}

bool TRMConfig::TryGetItemUiIconByType(TRMGameItemType kind, VTSpriteReference& sprite) const {
    return FindFirst(_gameItems, kind, &GameItemData::SpriteRef, sprite);
}

std::pair<float, float> TRMConfig::GenerateSpawnRect() const {
    // The ortho size is half the camera's height, hence the doubling. With the defaults, 1 * 2 *
    // 0.6 gives 1.2 visible, a depth of about 2.84 at 65 degrees and a width of 1.02.
    const float visible = _orthoSize * 2 * (1 - _marginTop - _marginBottom);
    const float depth = visible / std::cos(MathUtils::Radians(_cameraRotationOx));
    return {depth, _fieldRatio * visible};
}

TRMConfig* TRMConfig::FromGuid(const Guid& id) { return TRMConfigReference(SerializableGuid(id)).Get(); }

TRMConfigReference TRMConfig::ToReference(const TRMConfig* config) {
    return config ? TRMConfigReference(SerializableGuid(config->Id())) : TRMConfigReference();
}

}  // namespace parlor::triplematch
