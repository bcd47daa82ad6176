/*
 * Fills in the logo, the level and the mastery badge of a single game chosen by TopGame. Prepare
 * picks that game once and uses it for all three, so they cannot show different games. Texts are
 * set at once, while the pictures are loaded through prepare tasks. Both providers come from Init,
 * which has to run first.
 */
#include "Ui/Components/PlayerProfile/TopGameWidget.h"

#include <memory>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void TopGameWidget::SetViews(engine::Image* gameLogo, engine::Text* levelText, engine::Image* masteryBadge) {
    _gameLogo = gameLogo;
    _levelText = levelText;
    _masteryBadge = masteryBadge;
}

void TopGameWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void TopGameWidget::Init(ContextBase& context) {
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _masteryDataProvider = &context.GetService<MasteryDataProvider>();
}

MiniGameType TopGameWidget::TopGame() const {
    // The fallback is evaluated even when a most played game exists, as value_or takes a ready
    // value. The provider is not checked here, so call this only after Init.
    return _levelProgressionDataProvider->GetMostPlayedMinigame(true).value_or(_levelProgressionDataProvider->CurrentlyPlayingMinigame());
}

engine::Task<void> TopGameWidget::Prepare() {
    if (_levelProgressionDataProvider) {
        const MiniGameType game = TopGame();
        // The level index counts from zero: index 0 reads "Level 1" and index 11 reads "Level 12".
        if (engine::Text* text = _levelText.Get())
            text->SetText("Level " + std::to_string(_levelProgressionDataProvider->GetLevelIndex(game) + 1));
        if (const MinigameConfig* config = _levelProgressionDataProvider->GetMinigameConfig(game))
            AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(config->GameSpriteRef, _gameLogo));
        // The call needs a variable for the index; only the returned entry is used here.
        std::int32_t badgeIndex = -1;
        const MasteryProgressionEntry* badge = _masteryDataProvider->GetCurrentlyUnlockedBadge(game, badgeIndex);
        if (engine::Image* image = _masteryBadge.Get()) {
            // Without a badge the whole object is hidden; with one it is shown first and its
            // sprite is then loaded.
            image->GetGameObject().SetActive(badge != nullptr);
            if (badge) AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(badge->BadgeSprite, _masteryBadge));
        }
    }
    return VTWidget::Prepare();
}

}  // namespace parlor
