#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class TemplateRegistry;
class UiParticleEmitter;
}  // namespace engine

namespace parlor {

class CoinsWidgetView;
class LivesStateWidget;
class RedDotWidget;

// The object templates of the meta-game widgets: the coins and lives counters, the resource and
// booster cells, the reward fly-in, the shop card, the red dot, the mastery, profile and star-gallery
// pieces (the mastery track in a scroll list) and the rewarded-ad button, laid out on the
// 1080 x 1920 reference canvas.
struct MetaWidgetTemplates {
    static constexpr const char* CoinsCounter = "Widgets/CoinsCounter";
    static constexpr const char* LivesCounter = "Widgets/LivesCounter";
    static constexpr const char* ResourceCell = "Widgets/ResourceCell";
    static constexpr const char* BoosterUnlockCell = "Widgets/BoosterUnlockCell";
    static constexpr const char* RewardSequence = "Widgets/RewardSequence";
    static constexpr const char* ShopProductCard = "Widgets/ShopProductCard";
    static constexpr const char* PlayOnShopProductCard = "Widgets/PlayOnShopProductCard";
    static constexpr const char* RedDot = "Widgets/RedDot";
    static constexpr const char* GameMasteryCell = "Widgets/GameMasteryCell";
    static constexpr const char* GameMasteriesSection = "Widgets/GameMasteriesSection";
    static constexpr const char* MasteryBadgeCountCell = "Widgets/MasteryBadgeCountCell";
    static constexpr const char* MasteryBadgesSection = "Widgets/MasteryBadgesSection";
    static constexpr const char* MasteryBadge = "Widgets/MasteryBadge";
    static constexpr const char* MasteryBadgeStart = "Widgets/MasteryBadgeStart";
    static constexpr const char* GameMasteryProgress = "Widgets/GameMasteryProgress";
    static constexpr const char* AvatarCell = "Widgets/AvatarCell";
    static constexpr const char* ActivePlayerProfile = "Widgets/ActivePlayerProfile";
    static constexpr const char* TopGame = "Widgets/TopGame";
    static constexpr const char* StarJourney = "Widgets/StarJourney";
    static constexpr const char* EditProfileButton = "Widgets/EditProfileButton";
    static constexpr const char* StatCell = "Widgets/StatCell";
    static constexpr const char* YourStats = "Widgets/YourStats";
    static constexpr const char* StarGalleryReward = "Widgets/StarGalleryReward";
    static constexpr const char* StarGalleryUnlockMinigame = "Widgets/StarGalleryUnlockMinigame";
    // The state of the star-gallery cells' animators that shows them claimed.
    static constexpr const char* ClaimedState = "Claimed";
    static constexpr const char* StarGalleryIndicator = "Widgets/StarGalleryIndicator";
    static constexpr const char* StarGalleryPipeSegment = "Widgets/StarGalleryPipeSegment";
    static constexpr const char* StarGallerySection = "Widgets/StarGallerySection";
    static constexpr const char* PipePendingSprite = "rounded_rect";
    static constexpr const char* PipeCompletedSprite = "capsule";
    static constexpr const char* RewardedAdButton = "Widgets/RewardedAdButton";
    // The asset the ad button's reward cells are loaded from (the resource cell under its GUID);
    // a catalogue that lacks it leaves the button without cells.
    static constexpr const char* ResourceCellAsset = "ce11ce11ce11ce11ce11ce11ce11ce11";
    static constexpr const char* AvatarCellButtonId = "AvatarCellButton";
    static constexpr const char* RewardedAdButtonId = "RewardedAdButton";
    static constexpr const char* EditProfileButtonId = "EditProfileButton";
    static constexpr const char* CoinsShopButtonId = "CoinsShopButton";
    static constexpr const char* LivesShopButtonId = "LivesShopButton";
    static constexpr const char* ShopBuyButtonId = "ShopProductBuyButton";

    static void Register(engine::TemplateRegistry& templates);

    // A counter on `root`, for screens that hold one in their own template.
    static CoinsWidgetView& BuildCoinsCounter(engine::GameObject& root);
    static LivesStateWidget& BuildLivesCounter(engine::GameObject& root);
    // A red dot with its count on `root`, for cells and buttons that carry one.
    static RedDotWidget& BuildRedDot(engine::GameObject& root);
    // The resource cell, for assets that name it by GUID.
    static void BuildResourceCell(engine::GameObject& root);
    // A short ring of sparkles, for landings, unlocks and goals reached; plays when told.
    static engine::UiParticleEmitter* BuildSparkles(engine::GameObject& parent, const char* name, engine::Vector2 position);
};

}  // namespace parlor
