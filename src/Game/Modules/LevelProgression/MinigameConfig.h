#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"
#include "Game/Modules/Mastery/MasteryProgressionConfigReference.h"
#include "Game/Modules/StarGallery/StarGallerySectionConfigReference.h"
#include "Vantor/VTSpriteReference.h"

namespace parlor {

// One mini-game of the collection: which game, the stars that unlock it, its level sequence,
// its star-gallery section and its main-menu pictures.
class MinigameConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::string Name;
    // In the asset as its number (0 to 8).
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    // Stars needed to unlock; 0 = unlocked from the start.
    std::int32_t StarUnlockAmount = 0;
    // The level sequence file of the game (without ".json").
    std::string SequenceName;
    StarGallerySectionConfigReference StarGallerySection;
    VTSpriteReference GameSpriteRef;
    VTSpriteReference GameSpriteDisabledRef;
    VTSpriteReference GameSpriteSmallRef;
    VTSpriteReference FullScreenBackgroundSprite;
    VTSpriteReference TextLogoSprite;
    // The game's ladder of mastery badges.
    MasteryProgressionConfigReference MasteryConfig;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        SavedMiniGameType type{&MiniGameType};
        v("MiniGameType", type);
        v("GameSpriteRef", GameSpriteRef);
        v("GameSpriteDisabledRef", GameSpriteDisabledRef);
        v("GameSpriteSmallRef", GameSpriteSmallRef);
        v("FullScreenBackgroundSprite", FullScreenBackgroundSprite);
        v("TextLogoSprite", TextLogoSprite);
        v("StarGallerySection", StarGallerySection);
        v("SequenceName", SequenceName);
        v("StarUnlockAmount", StarUnlockAmount);
        v("MasteryConfig", MasteryConfig);
    }

    // A copy with every field, the id included.
    std::shared_ptr<MinigameConfig> Clone() const { return std::make_shared<MinigameConfig>(*this); }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
